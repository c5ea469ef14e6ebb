import QtQuick
import QtQuick.Layouts
import "../kit"

// The board's targets; see TargetsExpectationsPanel.
Rows {
    Layout.topMargin: 8
    spacing: Theme.portrait ? Theme.gap : 28
    row: RowLayout {
        id: target

        property bool onTarget
        // Nothing that could meet or miss it has been played yet.
        property bool pending

        spacing: Theme.gap

        Emblem {
            size: Theme.portrait ? 44 : 56
            iconName: target.pending ? "schedule" : target.onTarget ? "check" : "flag"
            tone: target.pending ? "info" : target.onTarget ? "good" : "poor"
        }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: 2
            RowLayout {
                Label { objectName: "type"; kind: "heading" }
                Label {
                    kind: "quiet"
                    fill: false
                    tone: target.pending ? "info" : target.onTarget ? "good" : "poor"
                    text: qsTr(target.pending ? "Targets.NotYet" : target.onTarget ? "Targets.Met" : "Targets.NotMet")
                }
            }
            Label { objectName: "expectation"; kind: "strong"; wrap: true }
            RowLayout {
                visible: current.text !== ""
                Label { kind: "quiet"; fill: false; text: qsTr("Board.Position") }
                Label { id: current; objectName: "current" }
            }
        }
    }
}
