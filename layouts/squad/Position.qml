import QtQuick
import QtQuick.Layouts
import "../kit"

// See PositionChip.
PositionChip { objectName: "position" }
