import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    id: page
    property bool answering: false
    // Once he has answered, his words and what they drew stand where the answers stood, until the kick-off.
    property bool replied: false

    component Answer: Tile {
        id: answer
        property alias iconName: symbol.text
        property alias tone: symbol.tone
        inset: true
        padding: 10

        RowLayout {
            spacing: Theme.gap
            Icon { id: symbol }
            Label { kind: "strong"; wrap: true; text: answer.text }
        }
    }

    margin: Theme.gap
    canGoBack: false
    title: qsTr("LineUp.PressConference")

    PressRoom { objectName: "room" }
    Card {
        stretch: true
        Layout.fillHeight: false
        // Room for the three answers above Skip's place.
        Layout.preferredHeight: Theme.portrait ? 410 : 244

        Columns {
            Layout.fillHeight: true
            columnSpacing: 24

            Scroll {
                Layout.preferredWidth: 700
                Speech { portraitSize: Theme.portrait ? 52 : 160 }
            }
            Stack {
                id: side
                Layout.preferredWidth: 500
                Layout.fillHeight: true
                spacing: 8

                // Everything stands at the foot of the card, above Skip's place.
                Item { Layout.fillHeight: true }

                Answer { objectName: "positive"; visible: page.answering; iconName: "thumb_up"; tone: "good" }
                Answer { objectName: "negative"; visible: page.answering; iconName: "thumb_down"; tone: "poor" }
                Answer { objectName: "neutral"; visible: page.answering; iconName: "mic_off"; tone: "quiet" }
                // His words and what they drew scroll, if they must, in the room above Skip: they never push it away.
                Scroll {
                    visible: page.replied
                    spacing: 6
                    Layout.fillHeight: false
                    Layout.preferredHeight: Math.min(implicitHeight, side.height - skip.height - side.spacing)
                    Label { kind: "heading"; text: qsTr("LineUp.YouSaid") }
                    Label { objectName: "reply"; kind: "strong"; wrap: true }
                    Label { objectName: "reaction"; kind: "quiet"; wrap: true }
                }
                // Skip keeps its place, empty, while the question waits for its answer: the answers stand above it,
                // so that the finger that hurried the words along lands on none of them.
                Button {
                    id: skip
                    objectName: "skip"
                    enabled: !page.answering
                    opacity: page.answering ? 0 : 1
                    fill: true
                    text: page.replied ? qsTr("Live.KickOff") : qsTr("LineUp.Skip")
                    iconName: page.replied ? "sports_soccer" : "fast_forward"
                }
            }
        }
    }
}
