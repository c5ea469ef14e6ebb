import QtQuick
import QtQuick.Layouts
import "../kit"

// See RatingColour.
Chip { objectName: "rating"; implicitWidth: 32 }
