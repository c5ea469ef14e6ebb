import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    component ClubName: Cell {
        kind: Theme.portrait ? "quiet" : "body"
        tone: "normal"
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.tinyText
    }

    title: qsTr("Fixtures.Tab")

    Columns {
        acrossInPortrait: 2
        rowSpacing: 8
        Dropdown { objectName: "country" }
        Dropdown { objectName: "month"; Layout.row: 0; Layout.column: Theme.portrait ? 1 : 2 }
        Dropdown { objectName: "competition"; Layout.row: Theme.portrait ? 1 : 0; Layout.column: Theme.portrait ? 0 : 1; Layout.columnSpan: Theme.portrait ? 2 : 1 }
    }
    Card {
        stretch: true
        padding: 8

        List {
            objectName: "fixtures"
            emptyIcon: "event_busy"
            emptyText: qsTr("Fixtures.None")
            row: TableRow {
                id: line

                property bool isDivider
                property string date
                property string competition
                // After a shoot-out, the score of the match that the brackets' kicks settled.
                property string shootOut

                tappable: false
                implicitHeight: Theme.portrait ? 58 : Theme.touch

                Label { visible: line.isDivider; kind: "heading"; tone: "good"; align: "centre"; text: line.competition }
                GridLayout {
                    visible: !line.isDivider
                    columns: Theme.portrait ? 1 : 2
                    rowSpacing: 0

                    RowLayout {
                        Layout.fillWidth: Theme.portrait
                        Layout.preferredWidth: 330
                        spacing: 8
                        Cell { span: 84; kind: "quiet"; text: line.date }
                        Art { objectName: "badge"; size: Theme.portrait ? 16 : 22 }
                        Cell { kind: "quiet"; text: line.competition }
                        Label { visible: Theme.portrait && line.shootOut !== ""; kind: "quiet"; fill: false; text: line.shootOut }
                    }
                    RowLayout {
                        Layout.rightMargin: Theme.portrait ? 0 : 120
                        spacing: Theme.portrait ? 6 : 12
                        ClubName { objectName: "home"; align: "right" }
                        Art { objectName: "homeCrest"; size: Theme.portrait ? 24 : 28 }
                        ColumnLayout {
                            Layout.fillWidth: false
                            Layout.preferredWidth: Theme.portrait ? -1 : 120
                            spacing: 0
                            Label { objectName: "score"; kind: "strong"; align: "centre"; fill: !Theme.portrait; Layout.minimumWidth: Theme.portrait ? 40 : 0 }
                            Label { visible: !Theme.portrait && line.shootOut !== ""; kind: "quiet"; align: "centre"; Layout.fillWidth: true; text: line.shootOut }
                        }
                        Art { objectName: "awayCrest"; size: Theme.portrait ? 24 : 28 }
                        ClubName { objectName: "away" }
                    }
                }
            }
        }
    }
}
