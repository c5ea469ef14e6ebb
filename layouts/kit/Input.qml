import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

T.TextField {
    id: field

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: Theme.touch + 4
    leftPadding: 14
    rightPadding: 14
    maximumLength: 64
    font.family: "Inter"
    font.pixelSize: 15
    color: Theme.text
    selectionColor: Theme.info
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter
    hoverEnabled: true

    background: Rectangle {
        radius: Theme.radius
        color: Theme.inset
        border { color: field.activeFocus ? Theme.good : field.hovered ? Theme.quiet : Theme.line; width: field.activeFocus ? 2 : 1 }

        Label {
            anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
            tone: "quiet"
            text: field.placeholderText
            visible: field.length === 0
        }
    }
}
