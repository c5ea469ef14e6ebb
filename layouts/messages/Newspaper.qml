import QtQuick
import QtQuick.Layouts
import "../hub"
import "../kit"

// A front page, of the tabloid (0) or of the broadsheet (1).
Dialog {
    id: dialog

    property int paper: 0
    readonly property bool tabloid: paper === 0

    component Print: Label { color: Theme.page; wrap: true }
    component Rule: Divider { color: Theme.page }

    closable: false
    dialogWidth: 940
    // The page takes all the height there is, whatever the story's length, so that Continue stays in one place from
    // paper to paper under a finger that taps through them.
    tall: true
    // Sharing commits to nothing.
    asks: false
    buttons: Columns {
        ShareButtons { objectName: "share" }
        Button { objectName: "close"; kind: "main"; text: qsTr("Messages.Continue"); fill: Theme.portrait; Layout.alignment: Qt.AlignRight }
    }

    Card {
        color: Theme.paper
        radius: 4
        Layout.fillHeight: true
        padding: Theme.portrait ? Theme.gap : 20

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Theme.portrait ? 48 : 60
            color: dialog.tabloid ? Qt.darker(Theme.bad, 1.35) : "transparent"

            Label {
                anchors { fill: parent; margins: 4 }
                kind: "figure"
                align: "centre"
                text: qsTr(dialog.tabloid ? "Paper.Tabloid" : "Paper.Broadsheet")
                color: dialog.tabloid ? Theme.text : Theme.page
                font { italic: dialog.tabloid; weight: dialog.tabloid ? Font.Black : Font.Light; letterSpacing: dialog.tabloid ? 0 : 2 }
                fontSizeMode: Text.HorizontalFit
            }
        }
        Rule { implicitHeight: 2; visible: !dialog.tabloid }
        Print { objectName: "date"; kind: "heading"; align: "centre" }
        Rule {}
        Print { objectName: "headline"; kind: Theme.portrait ? "title" : "figure"; font.weight: Font.Black; lineHeight: 1; align: "centre"; topPadding: 4; bottomPadding: 4 }
        Rule {}

        Columns {
            columnSpacing: 20

            Stack {
                Layout.preferredWidth: 2

                RowLayout {
                    spacing: Theme.padding

                    Portrait { objectName: "portrait"; size: Theme.portrait ? 96 : 190; Layout.alignment: Qt.AlignTop }
                    Stack {
                        Print { objectName: "story"; kind: Theme.portrait ? "strong" : "speech"; font.weight: Font.Bold }
                        Print { id: quote; objectName: "quote"; font.italic: true; visible: !Theme.portrait }
                    }
                }
                Print { text: quote.text; font.italic: true; visible: Theme.portrait }
            }

            // Room enough for a long club name in the table, whole.
            Stack {
                Layout.minimumWidth: Theme.portrait ? 0 : 340
                Layout.maximumWidth: Theme.portrait ? -1 : 340
                spacing: 8

                LeagueSnapshot { objectName: "table"; places: Theme.portrait ? 3 : 5; compact: true; enabled: false; padding: 8 }
                RowLayout {
                    objectName: "interview"
                    spacing: 8

                    Portrait { objectName: "face" }
                    ColumnLayout {
                        spacing: 0
                        Print { objectName: "name"; kind: "quiet" }
                        Print { objectName: "role"; kind: "heading" }
                    }
                }
            }
        }
    }
}
