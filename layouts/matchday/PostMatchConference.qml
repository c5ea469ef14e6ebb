import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    margin: Theme.gap
    canGoBack: false
    title: qsTr("LineUp.PressConference")
    actions: Button { objectName: "advance"; kind: "main"; fill: Theme.portrait; iconName: "arrow_forward" }

    Columns {
        Layout.fillHeight: true

        PressRoom { objectName: "room"; Layout.preferredWidth: 3; Layout.preferredHeight: 340 }
        Card {
            stretch: true
            spacing: Theme.gap
            Layout.preferredWidth: 2
            Layout.preferredHeight: 310

            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gap

                Art { objectName: "speakersCrest"; size: Theme.portrait ? 44 : 72 }
                ColumnLayout {
                    spacing: 2
                    Label { objectName: "speakersClub"; kind: "title" }
                    Label { objectName: "result"; kind: "quiet"; wrap: true }
                }
            }
            Divider {}
            Scroll { Label { objectName: "words"; kind: "speech"; wrap: true } }
        }
    }
}
