import QtQuick
import QtQuick.Layouts
import "../kit"

// The two clubs of a match around its score; see VersusCard.
GridLayout {
    id: versus
    property real crestSize: Theme.portrait ? 56 : 96

    Layout.fillWidth: true
    Layout.fillHeight: false
    columns: 3
    columnSpacing: 8
    rowSpacing: 6

    Art { objectName: "homeCrest"; size: versus.crestSize; Layout.alignment: Qt.AlignHCenter }
    Label { objectName: "score"; kind: "figure"; align: "centre"; fill: false }
    Art { objectName: "awayCrest"; size: versus.crestSize; Layout.alignment: Qt.AlignHCenter }
    Label { objectName: "homeName"; kind: "strong"; align: "centre"; wrap: true; Layout.preferredWidth: 1 }
    // After a shoot-out, the score of the match that its kicks settled.
    Label { objectName: "shootOut"; kind: "quiet"; align: "centre"; fill: false; Layout.alignment: Qt.AlignTop | Qt.AlignHCenter }
    Label { objectName: "awayName"; kind: "strong"; align: "centre"; wrap: true; Layout.preferredWidth: 1 }
    Label { objectName: "venue"; kind: "quiet"; align: "centre"; Layout.columnSpan: 3; Layout.preferredWidth: 1 }
}
