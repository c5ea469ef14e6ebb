import QtQuick
import QtQuick.Layouts
import "../kit"

// The frame of a window of the grounds: a card at the side in landscape, a sheet at the foot in portrait.
Item {
    id: pane

    default property alias content: body.content
    property alias title: titleLabel.text
    property alias corner: cornerRow.data
    property alias buttons: buttonRow.data

    Binding { target: pane.parent; property: "wantedHeight"; value: card.implicitHeight; when: pane.visible && (pane.enabled || !pane.parent.enabled); restoreMode: Binding.RestoreNone }

    Card {
        id: card
        width: parent.width
        height: Theme.portrait ? parent.height : Math.min(implicitHeight, parent.height)
        stretch: true
        spacing: Theme.portrait ? 8 : Theme.gap

        RowLayout {
            id: cornerRow
            Layout.fillHeight: false

            Label { id: titleLabel; kind: "title" }
        }
        Scroll { id: body; spacing: Theme.portrait ? 6 : Theme.gap }
        RowLayout { id: buttonRow; Layout.fillHeight: false; spacing: 8 }
    }
}
