import QtQuick
import QtQuick.Layouts
import "../kit"

// The board's targets; see TargetsExpectationsPanel.
Rows {
    row: TableRow {
        id: target

        property bool onTarget

        tappable: false

        Emblem { iconName: target.onTarget ? "check" : "flag"; tone: target.onTarget ? "good" : "poor" }
        ColumnLayout {
            Layout.preferredWidth: 3
            spacing: 2
            Label { objectName: "type"; kind: "quiet"; wrap: true }
            Label { objectName: "expectation"; kind: "strong"; wrap: true }
        }
        ColumnLayout {
            Layout.preferredWidth: 2
            spacing: 2
            Label { kind: "quiet"; align: "right"; tone: target.onTarget ? "good" : "poor"; text: qsTr(target.onTarget ? "Targets.Met" : "Targets.NotMet") }
            Label { objectName: "current"; align: "right"; wrap: true }
        }
    }
}
