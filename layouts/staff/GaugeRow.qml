import QtQuick
import QtQuick.Layouts
import "../kit"
import "../squad"

// A player and one of his gauges.
TableRow {
    Portrait { objectName: "avatar"; size: 32 }
    Cell { objectName: "name"; kind: "strong" }
    Position {}
    Meter { objectName: "gauge"; Layout.fillWidth: false; implicitWidth: 80 }
}
