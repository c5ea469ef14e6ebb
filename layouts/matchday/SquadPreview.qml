import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    margin: Theme.gap
    title: qsTr("LineUp.LineUps")
    actions: Button { objectName: "beginMatch"; kind: "main"; fill: Theme.portrait; text: qsTr("LineUp.BeginMatch"); iconName: "sports_soccer" }

    TabBar { objectName: "sides"; Layout.topMargin: -8; Layout.bottomMargin: -8 }
    Columns {
        Layout.fillHeight: true
        rowSpacing: 6

        Card {
            Layout.preferredWidth: 320
            stretch: !Theme.portrait
            padding: Theme.portrait ? 8 : Theme.padding
            spacing: Theme.portrait ? 2 : Theme.gap

            Art { objectName: "crest"; size: 150; visible: !Theme.portrait; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.gap }
            Label { objectName: "teamName"; kind: "title"; align: "centre"; wrap: true; visible: !Theme.portrait }
            Spacer { visible: !Theme.portrait }
            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gap

                Portrait { objectName: "manager"; size: Theme.portrait ? 40 : 88 }
                ColumnLayout {
                    spacing: 2
                    Label { kind: "heading"; text: qsTr("Manager") }
                    Label { objectName: "managerName"; kind: "strong" }
                }
                Chip { objectName: "formation"; tone: "info"; soft: true }
            }
            Divider { visible: !Theme.portrait }
            Columns {
                across: 1
                // The form strip with its caption needs the whole width of portrait's card.
                acrossInPortrait: 1

                Stat { objectName: "leaguePosition"; caption: qsTr("LineUp.LeaguePosition") }
                // Six chips and their caption take the card's whole width, so the word stands on a line of its own.
                Label { kind: "quiet"; text: qsTr("LineUp.Form"); visible: !Theme.portrait; Layout.topMargin: 4 }
                RowLayout {
                    Layout.minimumHeight: 26
                    Form { objectName: "form" }
                    Label { objectName: "noForm"; kind: "quiet"; align: "right"; text: qsTr("LineUp.NoForm") }
                }
            }
        }
        Pitch { objectName: "pitch"; Layout.preferredWidth: 620 }
        Card {
            Layout.preferredWidth: 280
            heading: qsTr("LineUp.Substitutes")
            stretch: !Theme.portrait
            padding: Theme.portrait ? 8 : Theme.padding
            spacing: Theme.portrait ? 2 : 8

            Rows {
                objectName: "bench"
                columns: Theme.portrait ? 3 : 1
                row: RowLayout {
                    Layout.preferredWidth: 1
                    Layout.minimumHeight: Theme.portrait ? 18 : Theme.touch
                    spacing: Theme.portrait ? 4 : Theme.gap

                    Cell { objectName: "number"; span: Theme.portrait ? 18 : 24; kind: Theme.portrait ? "quiet" : "strong"; tone: "quiet"; align: "right" }
                    Cell { objectName: "name"; kind: Theme.portrait ? "quiet" : "body"; tone: "normal" }
                }
            }
            Spacer { visible: !Theme.portrait }
        }
    }
    NewsTicker { objectName: "news"; visible: !Theme.portrait }
}
