import QtQuick
import QtQuick.Layouts
import "../kit"

// A card headed by one sum; see Figure. A budget also has a bar for the share that is `used`.
Card {
    id: card
    property string text
    property string tone: "normal"
    property string note
    property real used: -1
    property bool arrows: false
    headingWraps: true

    RowLayout {
        Sum { text: card.text; tone: card.tone }
        Icon { visible: card.arrows; text: "trending_up"; tone: "info" }
    }
    Meter { visible: card.used >= 0; value: card.used; tone: card.tone === "bad" ? "bad" : card.used > 0.9 ? "caution" : "info" }
    Label { kind: "quiet"; wrap: true; text: card.note; visible: text !== "" }
}
