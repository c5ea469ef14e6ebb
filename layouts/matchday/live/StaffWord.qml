import QtQuick
import QtQuick.Layouts
import "../../kit"

// A few words from one of the staff. The parts are named "portrait", "name" and "words", and "choices" holds the words
// that the user may pick when they are to be his own.
Card {
    id: card
    // At a break it grows in when its turn comes; see GrowingCard.
    readonly property bool growsIn: true
    property string role
    property real portraitSize: Theme.portrait ? 52 : 96
    // While the user picks his words the card takes the room that they need.
    readonly property bool choosing: choices.visible

    Layout.minimumHeight: choosing ? implicitHeight : 0

    padding: Theme.portrait ? 10 : Theme.padding

    RowLayout {
        spacing: Theme.portrait ? Theme.gap : Theme.padding

        Portrait { objectName: "portrait"; size: card.portraitSize; Layout.alignment: Qt.AlignTop }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 4

            RowLayout {
                spacing: 8
                Label { objectName: "name"; kind: "strong"; Layout.maximumWidth: Math.ceil(implicitWidth) }
                Label { kind: "heading"; text: card.role; Layout.preferredWidth: 1 }
            }
            Label { objectName: "words"; kind: card.portraitSize > 90 ? "speech" : "body"; wrap: true }
        }
    }
    // What the user, when these are to be his own words, may choose to say.
    Rows { id: choices; objectName: "choices"; visible: false; spacing: 6; row: Button { fill: true } }
}
