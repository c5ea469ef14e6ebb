import QtQuick
import QtQuick.Layouts
import "../kit"

// See ConstructionDisplay.
ColumnLayout {
    id: works

    property bool expedited: false

    objectName: "construction"
    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: 4

    RowLayout {
        Fact { iconName: "construction"; tone: "caution"; text: qsTr(works.expedited ? "Grounds.Expedited" : "Grounds.UnderConstruction") }
        Label { objectName: "percent"; kind: "strong"; fill: false }
    }
    Meter { objectName: "progress"; tone: "caution" }
    Label { objectName: "remaining"; kind: "quiet" }
}
