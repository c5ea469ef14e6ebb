import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    id: page

    property bool chosen
    property bool mature
    readonly property bool detailsCoverList: chosen && Theme.portrait

    title: qsTr("Academy.Title")
    actions: [
        Button { objectName: "viewProfile"; visible: page.chosen && page.mature; fill: Theme.portrait; text: qsTr("Academy.Profile") },
        Button { objectName: "promote"; visible: page.chosen; kind: "main"; fill: Theme.portrait; text: qsTr("Academy.Promote") }
    ]

    RowLayout {
        spacing: Theme.gap

        Card {
            visible: !page.detailsCoverList
            Layout.preferredWidth: 5
            stretch: true
            padding: Theme.gap

            RowLayout {
                objectName: "manager"
                Layout.fillHeight: false
                spacing: 8

                Portrait { objectName: "avatar"; size: 56 }
                ColumnLayout {
                    spacing: 0
                    Label { kind: "heading"; text: qsTr("Academy.Manager") }
                    RowLayout {
                        Label { objectName: "name"; kind: "strong"; Layout.maximumWidth: Math.ceil(implicitWidth) }
                        Rating { implicitHeight: 20 }
                        Spacer {}
                    }
                    Label { objectName: "ways"; kind: "quiet"; wrap: true }
                }
                Rated { objectName: "academyRating"; caption: qsTr("Academy.Title"); Layout.fillWidth: false; Layout.preferredWidth: 64 }
            }
            Divider {}
            List {
                objectName: "scholars"
                emptyText: qsTr("Academy.Empty")
                emptyIcon: "school"
                row: TableRow {
                    id: scholar

                    property bool secondYear

                    Portrait { objectName: "avatar" }
                    Named { Label { kind: "quiet"; text: scholar.secondYear ? qsTr("Academy.SecondYear") : qsTr("Academy.FirstYear") } }
                    Cell { objectName: "nation"; kind: "quiet"; span: 100; visible: !Theme.portrait }
                    Cell { objectName: "age"; span: 64 }
                    Position {}
                    Rating {}
                }
            }
        }
        Card {
            visible: page.chosen || !Theme.portrait
            Layout.preferredWidth: 6
            stretch: true
            padding: Theme.gap

            EmptyState { visible: !page.chosen; iconName: "school"; text: qsTr("Academy.Choose") }
            Scroll {
                visible: page.chosen

                RowLayout {
                    objectName: "details"
                    spacing: Theme.gap

                    Portrait { objectName: "avatar"; size: Theme.portrait ? 72 : 128 }
                    ColumnLayout {
                        spacing: 4
                        Label { objectName: "name"; kind: "title" }
                        Label { objectName: "about"; kind: "quiet"; wrap: true }
                        RowLayout { Position {} Rating {} }
                    }
                }
                Columns {
                    Skills { objectName: "skills"; inset: true; Layout.fillHeight: true }
                    Character { objectName: "character"; inset: true; Layout.fillHeight: true }
                }
                Label { tone: "quiet"; wrap: true; text: page.mature ? qsTr("Academy.Mature") : qsTr("Academy.NotMature") }
            }
        }
    }
}
