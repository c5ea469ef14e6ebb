import QtQuick
import QtQuick.Layouts
import "../kit"

// As many equal cards to a line as fit. A card takes its width from `cell`.
Flow {
    property Component row
    property real narrowest: 170
    readonly property int across: Math.max(1, Math.floor((width + spacing) / (narrowest + spacing)))
    readonly property real cell: Math.max(40, Math.floor((width + spacing) / across - spacing))
    readonly property bool twoLineNames: {
        for (let i = 0; i < children.length; ++i) {
            if (children[i].visible && children[i].longName)
                return true
        }
        return false
    }

    // Where a card stands once the flow has placed it, which a picture on it may ask before then: the flow fills the
    // column that holds it, and the cards of a line are alike, so each line is as tall as the card.
    function placeOf(card) {
        let index = 0
        for (let i = 0; i < children.length && children[i] !== card; ++i) {
            if (children[i].visible)
                ++index
        }
        const room = parent ? parent.width : width
        const wide = Math.max(1, Math.floor((room + spacing) / (narrowest + spacing)))
        const step = Math.max(40, Math.floor((room + spacing) / wide - spacing)) + spacing
        return Qt.point(index % wide * step, Math.floor(index / wide) * (card.implicitHeight + spacing))
    }

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: 8
}
