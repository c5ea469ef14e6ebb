import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import "../kit"
import "../matchday" as MatchDay
import "../squad" as Squad

Page {
    id: page

    property bool weekly
    property bool weeklyShown: false

    onWeeklyChanged: if (weekly) weeklyShown = true

    title: qsTr(weekly ? "Awards.TeamOfTheWeek" : "Awards.Monthly")

    EmptyState { id: none; objectName: "noAwards"; iconName: "military_tech"; text: qsTr("Awards.NoneYet") }
    Scroll {
        id: monthly

        // How far below and above the view a league's card is made ahead of being scrolled in.
        readonly property real ahead: 160

        // It takes the page's room. Were it as tall as its content until the page has placed it, every card would
        // seem near the view meanwhile.
        implicitHeight: 0
        visible: !page.weekly && !none.visible

        Rows {
            id: leagues
            objectName: "leagues"
            columns: Theme.portrait ? 1 : 3
            spacing: Theme.gap
            // The first league's card, once made, measures the room that the cards not yet made keep.
            readonly property Item ruler: children.length > 0 && children[0].body ? children[0].body : null

            row: Card {
                id: card

                // Filled before the card's content is made, so that it keeps the room that the content will take.
                property string manager
                property int scorers
                property bool wanted: false
                readonly property Item body: content.item
                readonly property bool near: width > 0 && monthly.visible
                    && leagues.y + y + height >= monthly.contentY - monthly.ahead
                    && leagues.y + y <= monthly.contentY + monthly.height + monthly.ahead
                readonly property Item ruler: leagues.ruler
                signal made()

                Layout.fillHeight: true
                // Until the first card is made, a little more than a card takes, so that none seems nearer than it is.
                implicitHeight: 2 * padding + (body ? body.implicitHeight
                    : ruler ? ruler.fixedHeight + scorers * ruler.lineHeight
                              + Math.max(ruler.faceHeight, ruler.besideManager + measure.implicitHeight)
                    : 190 + scorers * 34)
                onNearChanged: if (near) wanted = true

                Label {
                    id: measure
                    visible: false
                    wrap: true
                    width: card.ruler ? card.ruler.managerWidth : 0
                    text: !card.body && width > 0 ? card.manager : ""
                }
                Loader {
                    id: content
                    Layout.fillWidth: true
                    active: card.wanted
                    onLoaded: card.made()
                    sourceComponent: ColumnLayout {
                        readonly property real fixedHeight:
                            implicitHeight - managerRow.implicitHeight - table.implicitHeight
                        // A row that is not tapped is 34 high, as long as its text fits.
                        readonly property real lineHeight: card.scorers > 0 ? table.implicitHeight / card.scorers : 34
                        readonly property real faceHeight: face.implicitHeight
                        readonly property real besideManager: aside.implicitHeight - managerName.implicitHeight
                        readonly property real managerWidth: managerName.width

                        spacing: 8

                        RowLayout {
                            spacing: 8
                            Art { objectName: "badge"; size: 28 }
                            Label { objectName: "league"; kind: "strong" }
                        }
                        RowLayout {
                            id: managerRow
                            spacing: Theme.gap
                            Portrait { id: face; objectName: "portrait"; size: 56 }
                            ColumnLayout {
                                id: aside
                                spacing: 2
                                Label { kind: "heading"; text: qsTr("Awards.ManagerOfTheMonth") }
                                Label { id: managerName; objectName: "manager"; wrap: true; text: card.manager }
                            }
                        }
                        RowLayout {
                            Label { kind: "heading"; text: qsTr("Awards.TopScorers") }
                            Label { kind: "quiet"; fill: false; text: qsTr("Awards.Goals") }
                        }
                        Rows {
                            id: table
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
        }
        // Below the cards, so that it moves none of them nearer the view before they are measured.
        Label { kind: "quiet"; wrap: true; text: qsTr("Awards.AsTheyStand") }
    }
    // The team of the week is made when it is first asked for, and then kept.
    Loader {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: page.weekly
        active: page.weeklyShown
        sourceComponent: Scroll {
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
}
