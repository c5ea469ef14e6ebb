import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A card that can be tapped, and marked as `selected`.
T.Button {
    id: tile

    default property alias content: column.data
    property string heading
    property bool selected: false
    property bool inset: false
    // An answer of the dialog that holds it (see Dialog's `answers`).
    property bool answer: false
    property bool stretch: false

    Layout.fillWidth: true
    Layout.fillHeight: stretch
    Layout.preferredWidth: 1
    implicitHeight: Math.max(Theme.touch, column.implicitHeight + 2 * padding)
    padding: Theme.padding
    spacing: 8
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    background: Surface {
        control: tile
        color: tile.inset ? Theme.inset : Theme.card
        border { color: tile.selected ? Theme.good : Theme.line; width: tile.selected ? 2 : 1 }
    }

    contentItem: Item {
        ColumnLayout {
            id: column
            width: parent.width
            height: tile.stretch ? parent.height : implicitHeight
            spacing: tile.spacing

            Label { kind: "heading"; text: tile.heading; visible: text !== "" }
        }
    }
}
