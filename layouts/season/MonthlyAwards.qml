import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import "../kit"
import "../matchday" as MatchDay
import "../squad" as Squad

Page {
    id: page

    property bool weekly

    title: qsTr(weekly ? "Awards.TeamOfTheWeek" : "Awards.Monthly")

    EmptyState { id: none; objectName: "noAwards"; iconName: "military_tech"; text: qsTr("Awards.NoneYet") }
    Scroll {
        visible: !page.weekly && !none.visible

        Rows {
            objectName: "leagues"
            columns: Theme.portrait ? 1 : 3
            spacing: Theme.gap
            row: Card {
                Layout.fillHeight: true

                RowLayout {
                    spacing: 8
                    Art { objectName: "badge"; size: 28 }
                    Label { objectName: "league"; kind: "strong" }
                }
                RowLayout {
                    spacing: Theme.gap
                    Portrait { objectName: "portrait"; size: 56 }
                    ColumnLayout {
                        spacing: 2
                        Label { kind: "heading"; text: qsTr("Awards.ManagerOfTheMonth") }
                        Label { objectName: "manager"; wrap: true }
                    }
                }
                RowLayout {
                    Label { kind: "heading"; text: qsTr("Awards.TopScorers") }
                    Label { kind: "quiet"; fill: false; text: qsTr("Awards.Goals") }
                }
                Rows {
                    objectName: "scorers"
                    row: TableRow {
                        tappable: false
                        Cell { objectName: "name" }
                        Cell { objectName: "goals"; span: 56; kind: "strong"; align: "right" }
                    }
                }
            }
        }
    }
    Scroll {
        visible: page.weekly
        stretch: !Theme.portrait

        Columns {
            Layout.fillHeight: true

            MatchDay.Pitch {
                id: pitch
                objectName: "eleven"
                Layout.preferredWidth: 1
                Layout.minimumHeight: Theme.portrait ? 500 : 440
                row: T.Button {
                    id: marker

                    property int cellX
                    property int cellY

                    x: pitch.xOf(marker)
                    y: pitch.yOf(marker)
                    width: Theme.portrait ? 72 : 100
                    height: 62
                    background: Surface { control: marker }

                    Portrait { id: face; objectName: "avatar"; size: 44; anchors.horizontalCenter: parent.horizontalCenter }
                    Art { objectName: "badge"; size: 20; anchors { horizontalCenter: face.left; bottom: face.bottom } }
                    Squad.Rating { scale: 0.75; anchors { horizontalCenter: face.right; top: face.top } }
                    Label {
                        objectName: "name"
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        kind: "quiet"
                        tone: "normal"
                        align: "centre"
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.tinyText
                    }
                }
            }
            Stack {
                Card {
                    RowLayout {
                        spacing: 8
                        Art { objectName: "weeksBadge"; size: 32 }
                        Label { objectName: "weeksLeague"; kind: "strong" }
                    }
                    RowLayout {
                        objectName: "weeksManager"
                        spacing: Theme.gap
                        Portrait { objectName: "portrait"; size: 72 }
                        ColumnLayout {
                            spacing: 2
                            Label { kind: "heading"; text: qsTr("Awards.ManagerOfTheWeek") }
                            Label { objectName: "name"; kind: "strong" }
                            Label { objectName: "club"; kind: "quiet" }
                        }
                        Squad.Rating {}
                    }
                }
                Card {
                    heading: qsTr("Awards.Substitutes")
                    Rows { objectName: "substitutes"; columns: Theme.portrait ? 1 : 2; spacing: 6; row: Squad.InternationalMarker {} }
                }
            }
        }
    }
}
