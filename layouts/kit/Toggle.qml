import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A caption with a switch at the right.
T.AbstractButton {
    id: toggle

    Layout.fillWidth: true
    implicitWidth: implicitContentWidth
    implicitHeight: Math.max(Theme.touch, implicitContentHeight)
    checkable: true
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled || !parent || !parent.enabled ? 1 : 0.4

    contentItem: RowLayout {
        spacing: Theme.gap

        Label { text: toggle.text; wrap: true }

        Surface {
            control: toggle
            implicitWidth: 48
            implicitHeight: 28
            radius: 14
            color: toggle.checked ? Theme.good : Theme.line

            Rectangle {
                x: toggle.checked ? 24 : 4
                y: 4
                width: 20
                height: 20
                radius: 10
                color: toggle.checked ? Theme.page : Theme.quiet
                Behavior on x { NumberAnimation { duration: Theme.motion; easing.type: Easing.OutCubic } }
            }
        }
    }
}
