import QtQuick
import QtQuick.Layouts

// Every component of the kit on one page. Only the tour shows it.
Page {
    title: "The kit"
    subtitle: "Every component"
    actions: [
        Button { text: "Loans"; fill: Theme.portrait },
        Button { text: "Squad report"; iconName: "assignment"; fill: Theme.portrait }
    ]

    Scroll {
        stretch: true

        Columns {
            Layout.fillHeight: true

            Stack {
                Card {
                    heading: "Text"

                    Label { kind: "figure"; text: "£1,284,500" }
                    Label { wrap: true; text: "Body text wraps when it is asked to, and otherwise elides at the edge of its room." }
                    Stat { caption: "Transfer budget"; text: "£310,000" }
                    Stat { caption: "Last week"; text: "+£12,400"; tone: "good" }
                    MeterRow { caption: "Board"; value: 0.78 }
                    MeterRow { caption: "Sharpness"; value: 0.38 }
                    RowLayout {
                        Chip { text: "W"; tone: "good" }
                        Chip { text: "D" }
                        Chip { text: "L"; tone: "bad" }
                        Chip { text: "61"; tone: "caution" }
                        Chip { text: "On loan"; tone: "info"; soft: true }
                        Spacer {}
                        Spinner { size: 24 }
                    }
                }
                Tile { heading: "A tile"; selected: true; Label { text: "It can be tapped and chosen." } }
                Card { EmptyState { text: "No offers yet. List a player to invite bids." } }
            }

            Stack {
                Card {
                    heading: "Controls"

                    TabBar { objectName: "tabs" }
                    RowLayout {
                        Button { kind: "main"; text: "Sign" }
                        Button { text: "Scout"; detail: "400 coins" }
                        Button { kind: "danger"; text: "Sack" }
                        Button { text: "Off"; enabled: false }
                    }
                    Dropdown { objectName: "dropdown" }
                    Input { objectName: "input"; placeholderText: "Surname" }
                    Toggle { objectName: "toggle"; text: "Sound effects" }
                    Slider { objectName: "slider"; value: 0.4 }
                    Stepper { objectName: "stepper"; caption: "Weekly wage"; text: "£1,100" }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 8

                        ToggleChip { text: "Listed"; checked: true }
                        ToggleChip { text: "Free agents" }
                    }
                    RowLayout {
                        Draggable { objectName: "from"; implicitWidth: 44; implicitHeight: 44; Portrait {} }
                        Icon { text: "arrow_forward"; tone: "quiet" }
                        Draggable { objectName: "to"; implicitWidth: 44; implicitHeight: 44; Portrait {} }
                    }
                }
            }

            Card {
                heading: "A long list"
                stretch: true
                Layout.minimumHeight: 360

                TableHeader {
                    Cell { kind: "heading"; text: "Player" }
                    Cell { kind: "heading"; text: "Wage"; span: 72; align: "right" }
                }
                List {
                    objectName: "list"
                    row: TableRow {
                        Portrait {}
                        Cell { objectName: "name"; kind: "strong" }
                        Cell { text: "£1,350"; span: 72; align: "right" }
                    }
                }
            }
        }
    }
}
