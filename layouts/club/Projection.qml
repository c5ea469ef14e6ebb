import QtQuick
import QtQuick.Layouts
import "../kit"

// See ProjectionCard.
Card {
    heading: qsTr("Projection.Title")

    Facts { objectName: "facts" }
    Label { kind: "quiet"; wrap: true; Layout.fillWidth: true; text: qsTr("Projection.Assumes") }
    Remark { objectName: "warning"; tone: "bad"; text: qsTr("Projection.Warning") }
}
