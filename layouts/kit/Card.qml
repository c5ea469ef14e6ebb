import QtQuick
import QtQuick.Layouts

// A column of content on the card colour, with an optional heading. `inset` is for a card inside a card or a dialog.
Rectangle {
    id: card

    default property alias content: column.data
    property string heading
    property bool inset: false
    property real padding: Theme.padding
    property alias spacing: column.spacing
    // Lets the content use the card's whole height, as a list wants. Otherwise it stays at the top.
    property bool stretch: false
    // A heading that may take two lines rather than elide, where a narrow card carries a long one.
    property bool headingWraps: false

    Layout.fillWidth: true
    Layout.fillHeight: stretch
    Layout.preferredWidth: 1
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.radius
    color: inset ? Theme.inset : Theme.card
    border.color: Theme.line

    ColumnLayout {
        id: column
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        height: card.stretch ? card.height - 2 * card.padding : implicitHeight
        spacing: 8

        Label { kind: "heading"; wrap: card.headingWraps; text: card.heading; visible: text !== "" }
    }
}
