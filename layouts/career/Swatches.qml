import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import "../kit"

// Colours to choose from; see Swatches.
Rows {
    columns: 9
    row: T.Button {
        id: swatch
        property color colour
        property bool selected: false
        Layout.fillWidth: true
        implicitWidth: 30
        implicitHeight: Theme.touch
        hoverEnabled: true
        background: Surface { control: swatch }
        contentItem: Item {
            Rectangle {
                anchors.centerIn: parent
                width: 30
                height: 30
                radius: 15
                color: swatch.colour
                border { color: swatch.selected ? Theme.good : Theme.line; width: 2 }
                Icon { anchors.centerIn: parent; visible: swatch.selected; text: "check"; size: 18; color: Theme.readableOn(swatch.colour) }
            }
        }
    }
}
