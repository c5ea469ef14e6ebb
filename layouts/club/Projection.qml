import QtQuick
import QtQuick.Layouts
import "../kit"

// See ProjectionCard.
Card {
    id: projection
    property real rowSpacing: Theme.portrait ? 0 : 4
    property bool noRunningCosts: false

    heading: qsTr("Projection.Title")

    // First, so that it shows above the fold where the card is short.
    Remark { objectName: "warning"; tone: "bad"; text: qsTr("Projection.Warning") }
    Facts { objectName: "facts"; rowSpacing: projection.rowSpacing }
    Label { kind: "quiet"; wrap: true; Layout.fillWidth: true; text: qsTr(projection.noRunningCosts ? "Projection.AssumesEarly" : "Projection.Assumes") }
}
