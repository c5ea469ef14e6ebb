import QtQuick
import QtQuick.Layouts
import "../kit"

// A letter, and beside it whoever or whatever it is about.
Page {
    id: page

    property bool enclosure: false

    title: qsTr("Mail.Title")
    // Whatever the letter's buttons do answers it.
    asks: true
    // The letter's two answers keep their places whatever the language says on them: in landscape each has a slot of
    // one width, in portrait each half the row, so that a finger that knows where one of them stands finds it there.
    readonly property real answerSlot: Theme.portrait ? 1 : 200
    actions: [
        Button {
            objectName: "left"
            fill: Theme.portrait
            Layout.preferredWidth: page.answerSlot
            Layout.minimumWidth: Theme.portrait ? 0 : page.answerSlot
            Layout.maximumWidth: Theme.portrait ? Number.POSITIVE_INFINITY : page.answerSlot
        },
        Button {
            objectName: "right"
            kind: "main"
            fill: Theme.portrait
            Layout.preferredWidth: page.answerSlot
            Layout.minimumWidth: Theme.portrait ? 0 : page.answerSlot
            Layout.maximumWidth: Theme.portrait ? Number.POSITIVE_INFINITY : page.answerSlot
        }
    ]

    RowLayout {
        spacing: Theme.gap

        Card {
            visible: !Theme.portrait
            Layout.fillWidth: false
            Layout.preferredWidth: 330
            stretch: true
            padding: 8

            MailList { objectName: "mails"; compact: true }
        }

        // In portrait the letter and its enclosure scroll as one page; in landscape each pane scrolls alone, so
        // that a long list beside the letter never carries the letter out of sight.
        Scroll {
            id: view
            objectName: "scroll"
            stretch: !Theme.portrait
            interactive: Theme.portrait

            Columns {
                Layout.fillHeight: !Theme.portrait
                Layout.maximumHeight: Theme.portrait ? Number.POSITIVE_INFINITY : view.height

                Scroll {
                    objectName: "letter"
                    Layout.preferredWidth: 4
                    implicitHeight: Theme.portrait ? contentHeight : 0
                    stretch: !Theme.portrait
                    interactive: !Theme.portrait

                    Card {
                        Layout.fillHeight: true
                        padding: Theme.portrait ? Theme.padding : 24
                        spacing: Theme.gap

                        Label { objectName: "header"; kind: "title"; wrap: true }
                        RowLayout {
                            spacing: Theme.gap

                            Portrait { objectName: "face"; size: 56 }
                            ColumnLayout {
                                spacing: 2
                                Label { objectName: "sender"; kind: "strong" }
                                Label { objectName: "role"; kind: "quiet" }
                                Label { objectName: "to"; kind: "quiet" }
                            }
                            Label { objectName: "date"; kind: "quiet"; fill: false }
                        }
                        Divider {}
                        Label { objectName: "greeting"; kind: body.kind }
                        Label { id: body; objectName: "words"; kind: Theme.portrait || page.enclosure ? "body" : "speech"; wrap: true; Layout.maximumWidth: 820 }
                        Label { objectName: "signOff"; kind: body.kind; tone: "quiet" }
                        Button { objectName: "squadReport"; text: qsTr("Mail.SquadReport"); iconName: "assignment" }
                    }
                }

                Scroll {
                    objectName: "enclosure"
                    visible: page.enclosure
                    Layout.preferredWidth: 3
                    implicitHeight: Theme.portrait ? contentHeight : 0
                    interactive: !Theme.portrait

                    Stack {
                        PersonCard { objectName: "player"; isPlayer: true }
                        PersonCard { objectName: "staff" }
                        Card {
                            objectName: "sponsor"

                            Art { objectName: "logo"; Layout.fillWidth: true; implicitHeight: 140 }
                            Label { objectName: "name"; kind: "title"; align: "centre" }
                        }
                        Tile {
                            objectName: "otherClub"

                            RowLayout {
                                spacing: Theme.gap

                                Art { objectName: "badge"; size: 52 }
                                ColumnLayout {
                                    spacing: 2
                                    Label { objectName: "name"; kind: "strong" }
                                    Label { objectName: "ground"; kind: "quiet" }
                                }
                                Chip { objectName: "rating" }
                            }
                        }
                        Card {
                            objectName: "people"

                            Label { objectName: "empty"; tone: "quiet"; wrap: true; text: qsTr("Mail.Nobody") }
                            Rows {
                                objectName: "rows"
                                row: TableRow {
                                    Portrait { objectName: "portrait"; size: 40 }
                                    ColumnLayout {
                                        Layout.preferredWidth: 1
                                        spacing: 0
                                        Label { objectName: "name"; kind: "strong" }
                                        Label { objectName: "detail"; kind: "quiet" }
                                    }
                                    PositionChip { objectName: "position" }
                                    Chip { objectName: "rating" }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
