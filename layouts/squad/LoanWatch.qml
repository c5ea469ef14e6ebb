import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    title: qsTr("Loans.Watch")

    List {
        objectName: "spells"
        spacing: 8
        emptyText: qsTr("Loans.NobodyOut")
        emptyIcon: "swap_horiz"
        row: Tile {
            padding: Theme.gap

            Columns {
                columnSpacing: 32

                RowLayout {
                    Layout.preferredWidth: 1
                    spacing: Theme.portrait ? 8 : Theme.gap

                    Portrait { objectName: "avatar"; size: 52 }
                    Named {
                        Art { objectName: "badge"; size: 18 }
                        Label { objectName: "club"; kind: "quiet" }
                    }
                    Meter { objectName: "fitness"; Layout.fillWidth: false; implicitWidth: 64; visible: !Theme.portrait }
                    Mood { objectName: "morale"; Layout.rightMargin: -8 }
                    Position {}
                    Rating {}
                }
                ColumnLayout {
                    Layout.preferredWidth: 1
                    spacing: 2

                    Label { objectName: "games"; kind: "heading" }
                    // In portrait the minutes, whose caption is long, have a line of their own above the rest.
                    GridLayout {
                        columns: Theme.portrait ? 4 : 5
                        rowSpacing: 4
                        Figure { objectName: "minutes"; caption: qsTr("Loans.Minutes"); Layout.columnSpan: Theme.portrait ? 4 : 1; Layout.preferredWidth: Theme.portrait ? 4 : 2 }
                        Figure { objectName: "goals"; caption: qsTr("Goals") }
                        Figure { objectName: "assists"; caption: qsTr("Assists") }
                        Figure { objectName: "stars"; caption: qsTr("Loans.Stars") }
                        ColumnLayout {
                            Layout.fillWidth: false
                            spacing: 0
                            Label { kind: "quiet"; fill: false; text: qsTr("Loans.AverageRating") }
                            Chip { objectName: "form"; soft: true }
                        }
                    }
                }
            }
        }
    }
}
