import QtQuick
import QtQuick.Layouts
import "../kit"

// See PositionChip.
Chip { objectName: "position"; soft: true; implicitWidth: 46 }
