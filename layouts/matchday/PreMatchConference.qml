import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    id: page
    property bool answering: false

    component Answer: Tile {
        id: answer
        property alias iconName: symbol.text
        property alias tone: symbol.tone
        inset: true
        padding: Theme.portrait ? 10 : Theme.padding

        RowLayout {
            spacing: Theme.gap
            Icon { id: symbol }
            Label { kind: "strong"; wrap: true; text: answer.text }
        }
    }

    margin: Theme.gap
    canGoBack: false
    title: qsTr("LineUp.PressConference")

    Columns {
        Layout.fillHeight: true

        PressRoom { objectName: "room"; Layout.preferredWidth: 3; Layout.preferredHeight: 300 }
        Card {
            stretch: true
            Layout.preferredWidth: 2
            Layout.preferredHeight: 410

            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gap

                Portrait { objectName: "portrait"; size: Theme.portrait ? 52 : 120 }
                ColumnLayout {
                    spacing: 2
                    Label { objectName: "role"; kind: "heading" }
                    Label { objectName: "name"; kind: "title" }
                }
            }
            Scroll { Label { objectName: "words"; kind: "speech"; wrap: true } }
            Answer { objectName: "positive"; visible: page.answering; iconName: "thumb_up"; tone: "good" }
            Answer { objectName: "negative"; visible: page.answering; iconName: "thumb_down"; tone: "poor" }
            Answer { objectName: "neutral"; visible: page.answering; iconName: "mic_off"; tone: "quiet" }
            Button { objectName: "skip"; visible: !page.answering; fill: true; text: qsTr("LineUp.Skip"); iconName: "fast_forward" }
        }
    }
}
