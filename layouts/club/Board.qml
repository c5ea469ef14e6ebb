import QtQuick
import QtQuick.Layouts
import "../kit"
import "../season" as Season

ClubPage {
    id: page
    property int placesBehind: 0
    property string seasonTickets

    title: qsTr("The Board")
    actions: [
        Button { objectName: "manager"; fill: Theme.portrait; text: qsTr("Board.Manager"); iconName: "person" },
        Button { objectName: "meetBoard"; fill: Theme.portrait; kind: "main"; text: qsTr("Board.Meet"); visible: !page.chairman }
    ]

    Columns {
        Layout.fillHeight: true

        Stack {
            Layout.fillHeight: true
            Card {
                BoardFace { objectName: "board"; size: Theme.portrait ? 88 : 120 }
                Facts { objectName: "character" }
                RowLayout {
                    Label { kind: "quiet"; text: qsTr("Board.Reputation") }
                    Chip { objectName: "reputation" }
                }
            }
            Card {
                heading: qsTr("Board.Confidence")
                Layout.fillHeight: true
                Rows { objectName: "confidence"; spacing: Theme.gap; row: MeterRow {} }
                Label { objectName: "confidenceNote"; kind: "quiet"; wrap: true; Layout.fillWidth: true }
            }
        }
        Card {
            heading: qsTr("Board.Targets")
            Layout.preferredWidth: 1.2
            Layout.fillHeight: true

            Season.Targets { objectName: "targets" }
            EmptyState { objectName: "noTargets"; iconName: "flag"; text: qsTr("Board.NoTargets") }
        }
        Stack {
            Layout.fillHeight: true
            Card {
                heading: qsTr("Board.League")

                RowLayout {
                    spacing: Theme.gap
                    Art { objectName: "badge"; size: 52 }
                    ColumnLayout {
                        spacing: 0
                        Stat { objectName: "expected"; caption: qsTr("Board.Expected") }
                        Stat { objectName: "position"; caption: qsTr("Board.Position") }
                    }
                    Trend { change: -page.placesBehind }
                }
            }
            Card {
                heading: qsTr("Finances")
                Layout.fillHeight: true
                Facts { objectName: "money" }
                Label { kind: "quiet"; wrap: true; visible: page.seasonTickets !== ""; text: page.seasonTickets }
                Label { objectName: "reinvestment"; kind: "quiet"; wrap: true }
            }
        }
    }
}
