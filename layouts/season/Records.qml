import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    actions: Button { objectName: "toggle"; fill: Theme.portrait; iconName: "swap_horiz" }

    Scroll {
        Columns {
            Stack {
                Card {
                    RowLayout {
                        objectName: "user"
                        spacing: Theme.gap
                        Portrait { objectName: "portrait"; size: 64 }
                        ColumnLayout {
                            spacing: 2
                            Label { objectName: "name"; kind: "title" }
                            Label { objectName: "nationality"; kind: "quiet" }
                        }
                        Chip { objectName: "rating" }
                    }
                }
                Card { heading: qsTr("Records.Results"); Rows { objectName: "results"; row: Stat {} } }
                Card { heading: qsTr("Records.Honours"); Rows { objectName: "honours"; row: Stat {} } }
            }
            Card {
                Layout.preferredWidth: 2
                Layout.fillHeight: true
                heading: qsTr("Records.Tab")

                Rows {
                    objectName: "records"
                    row: TableRow {
                        id: record

                        property string iconName

                        tappable: false

                        Emblem { size: 40; tone: "info"; iconName: record.iconName; visible: iconName !== "" }
                        Portrait { objectName: "portrait"; size: 40; visible: record.iconName === "" }
                        ColumnLayout {
                            Layout.preferredWidth: 1
                            spacing: 0
                            Label { objectName: "name"; wrap: true }
                            Label { objectName: "extra"; kind: "quiet" }
                        }
                        Label { objectName: "value"; kind: "strong"; fill: false }
                        Art { objectName: "crest"; size: 24 }
                        Cell { objectName: "club"; span: 150; kind: "quiet"; visible: !Theme.portrait }
                    }
                }
            }
        }
    }
}
