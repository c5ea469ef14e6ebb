import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    margin: Theme.gap
    canGoBack: false
    // After the match every page has its Continue at the foot, where the live screen's stood.
    actionsBelow: true
    title: qsTr("LineUp.PressConference")
    actions: Button { objectName: "advance"; kind: "main"; fill: Theme.portrait; iconName: "arrow_forward" }

    PressRoom { objectName: "room" }
    Card {
        stretch: true
        Layout.fillHeight: false
        Layout.preferredHeight: Theme.portrait ? 300 : 164

        Columns {
            Layout.fillHeight: true
            columnSpacing: 24

            RowLayout {
                Layout.fillHeight: false
                Layout.preferredWidth: 320
                // Beside the words, the score keeps to one line as far as half the card allows.
                Layout.minimumWidth: Theme.portrait ? 0 : Math.min(implicitWidth, 560)
                spacing: Theme.gap

                Art { objectName: "speakersCrest"; size: Theme.portrait ? 44 : 88 }
                ColumnLayout {
                    spacing: 2
                    Label { objectName: "speakersClub"; kind: "title" }
                    Label { objectName: "result"; kind: "quiet"; wrap: true }
                }
            }
            Scroll {
                Layout.preferredWidth: 800
                spacing: 4
                // When the user speaks for his own side, the words are his: they were said, not offered to choose.
                Label { objectName: "saidBy"; kind: "heading"; visible: text !== ""; text: "" }
                Label { objectName: "words"; kind: "speech"; wrap: true }
            }
        }
    }
}
