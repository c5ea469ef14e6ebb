import QtQuick
import QtQuick.Templates as T

T.Button {
    id: button

    property string iconName
    property string tone: "normal"
    property bool filled: false

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled || !parent || !parent.enabled ? 1 : 0.4
    background: Surface { control: button; color: button.filled ? Theme.line : "transparent" }
    contentItem: Icon { text: button.iconName; tone: button.tone }
}
