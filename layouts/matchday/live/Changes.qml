import QtQuick
import QtQuick.Layouts
import "../../kit"
import ".."

MatchPage {
    id: page
    property bool mayChangeStyle: false

    scoreboard.compact: true

    actions: [
        Button { objectName: "undo"; text: qsTr("Live.Undo"); iconName: Theme.portrait ? "" : "undo" },
        // Two lines where one is too short for it, in any language.
        Label {
            objectName: "dragHint"
            visible: !Theme.portrait
            kind: "quiet"
            align: "centre"
            wrap: true
            maximumLineCount: 2
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Live.DragHint")
        },
        Button { objectName: "cancel"; text: qsTr("Cancel") },
        Button { objectName: "confirm"; kind: "main"; fill: Theme.portrait; text: qsTr("Live.Confirm"); iconName: "check" }
    ]

    GridLayout {
        anchors.fill: parent
        columns: Theme.portrait ? 1 : 2
        columnSpacing: Theme.gap
        rowSpacing: 6

        Pitch {
            objectName: "pitch"
            Layout.preferredWidth: 3

            Button {
                objectName: "tactics"
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.portrait ? 4 : Theme.padding }
                z: 1
                detail: qsTr("Live.Tactics")
                iconName: "tune"
            }
            Dropdown {
                objectName: "playStyle"
                anchors { left: parent.left; bottom: parent.bottom; margins: Theme.portrait ? 4 : Theme.padding }
                z: 1
                width: Theme.portrait ? 144 : 190
                visible: page.mayChangeStyle
            }
        }
        Stack {
            Layout.preferredWidth: 2
            Layout.fillHeight: !Theme.portrait
            spacing: Theme.portrait ? 6 : Theme.gap

            Card {
                padding: Theme.portrait ? 5 : Theme.padding
                spacing: Theme.portrait ? 6 : Theme.gap

                Label { objectName: "remaining"; kind: "strong"; align: Theme.portrait ? "centre" : "left" }
                Bench {
                    columnSpacing: 8
                    rowSpacing: Theme.padding
                }
            }
            StaffWord {
                objectName: "speech"
                role: qsTr("Manager")
                stretch: !Theme.portrait
                Layout.minimumHeight: Theme.portrait ? 108 : 0

                RowLayout {
                    Layout.fillHeight: false
                    spacing: Theme.gap
                    Label { kind: "quiet"; fill: false; text: qsTr("Live.Patience") }
                    Meter { objectName: "patience" }
                }
            }
        }
    }
}
