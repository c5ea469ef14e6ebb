import QtQuick

// The background of a control, which shows whether it is hovered over, pressed or has the keyboard's focus.
Rectangle {
    property Item control: parent

    radius: Theme.radius
    color: "transparent"

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: Theme.text
        opacity: parent.control.down ? 0.18 : parent.control.hovered && parent.control.enabled ? 0.07 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.motion; easing.type: Easing.OutCubic } }
    }

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        visible: parent.control.visualFocus
        color: "transparent"
        border { color: Theme.info; width: 2 }
    }
}
