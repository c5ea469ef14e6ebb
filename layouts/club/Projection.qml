import QtQuick
import QtQuick.Layouts
import "../kit"

// See ProjectionCard.
Card {
    id: projection
    property real rowSpacing: Theme.portrait ? 0 : 4

    heading: qsTr("Projection.Title")

    Facts { objectName: "facts"; rowSpacing: projection.rowSpacing }
    Label { kind: "quiet"; wrap: true; Layout.fillWidth: true; text: qsTr("Projection.Assumes") }
    Remark { objectName: "warning"; tone: "bad"; text: qsTr("Projection.Warning") }
}
