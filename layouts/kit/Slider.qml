import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

T.Slider {
    id: slider

    property color color: Theme.good

    Layout.fillWidth: true
    implicitWidth: 160
    implicitHeight: Theme.touch
    snapMode: T.Slider.SnapAlways
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled || !parent || !parent.enabled ? 1 : 0.4

    background: Rectangle {
        y: (slider.height - height) / 2
        height: 6
        radius: 3
        color: Theme.line

        Rectangle { width: slider.handle.x + 4; height: parent.height; radius: 3; color: slider.color }
    }

    handle: Rectangle {
        x: slider.visualPosition * (slider.width - width)
        y: (slider.height - height) / 2
        width: 24
        height: 24
        radius: 12
        scale: slider.pressed ? 1.2 : slider.hovered ? 1.1 : 1
        color: Theme.text
        border { color: Theme.info; width: slider.visualFocus ? 3 : 0 }
    }
}
