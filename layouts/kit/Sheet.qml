import QtQuick
import QtQuick.Layouts

// Every component of the kit on one page. Only the tour shows it.
Page {
    title: qsTr("Kit.Title")
    subtitle: qsTr("Kit.Subtitle")
    actions: [
        Button { text: qsTr("Loans.Tab"); fill: Theme.portrait },
        Button { text: qsTr("Report.Title"); iconName: "assignment"; fill: Theme.portrait }
    ]

    Scroll {
        stretch: true

        Columns {
            Layout.fillHeight: true

            Stack {
                Card {
                    heading: qsTr("Kit.Text")

                    Label { objectName: "figure"; kind: "figure" }
                    Label { wrap: true; text: qsTr("Kit.Wraps") }
                    Stat { objectName: "budget"; caption: qsTr("Budgets.Funds") }
                    Stat { objectName: "lastWeek"; caption: qsTr("Accounts.LastWeek"); tone: "good" }
                    MeterRow { caption: qsTr("Hub.Board"); value: 0.78 }
                    MeterRow { caption: qsTr("Hub.Sharpness"); value: 0.38 }
                    RowLayout {
                        Chip { text: qsTr("WonShort"); tone: "good" }
                        Chip { text: qsTr("DrawnShort") }
                        Chip { text: qsTr("LostShort"); tone: "bad" }
                        Chip { text: "61"; tone: "caution" }
                        Chip { text: qsTr("Squad.KeyOnLoan"); tone: "info"; soft: true }
                        Spacer {}
                        Spinner { size: 24 }
                    }
                }
                Tile { heading: qsTr("Kit.Tile"); selected: true; Label { text: qsTr("Kit.TileBody") } }
                Card { EmptyState { text: qsTr("Kit.NoOffers") } }
            }

            Stack {
                Card {
                    heading: qsTr("Kit.Controls")

                    TabBar { objectName: "tabs" }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 8

                        Button { kind: "main"; text: qsTr("Kit.Sign") }
                        Button { objectName: "scout"; text: qsTr("Player.Scout") }
                        Button { kind: "danger"; text: qsTr("Kit.Sack") }
                        Button { text: qsTr("Kit.Off"); enabled: false }
                    }
                    Dropdown { objectName: "dropdown" }
                    Input { objectName: "input"; placeholderText: qsTr("Search.Surname") }
                    Toggle { objectName: "toggle"; text: qsTr("Audio") }
                    Slider { objectName: "slider"; value: 0.4 }
                    Stepper { objectName: "stepper"; caption: qsTr("Player.WeeklyWage") }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 8

                        ToggleChip { text: qsTr("Market.Listed"); checked: true }
                        ToggleChip { text: qsTr("FreeAgents") }
                    }
                    RowLayout {
                        Draggable { objectName: "from"; implicitWidth: 44; implicitHeight: 44; Portrait {} }
                        Icon { text: "arrow_forward"; tone: "quiet" }
                        Draggable { objectName: "to"; implicitWidth: 44; implicitHeight: 44; Portrait {} }
                    }
                }
            }

            Card {
                heading: qsTr("Kit.List")
                stretch: true
                Layout.minimumHeight: 360

                TableHeader {
                    Cell { kind: "heading"; text: qsTr("Market.Player") }
                    Cell { kind: "heading"; text: qsTr("Player.Wage"); span: 72; align: "right" }
                }
                List {
                    objectName: "list"
                    row: TableRow {
                        Portrait {}
                        Cell { objectName: "name"; kind: "strong" }
                        Cell { objectName: "wage"; span: 72; align: "right" }
                    }
                }
            }
        }
    }
}
