import QtQuick
import QtQuick.Templates as T

T.Button {
    id: button

    property string iconName
    property string tone: "normal"
    property bool filled: false
    // A button that steps a value on, such as an arrow through a list, counts every tap however quick: the second of
    // two quick taps can come as a double click, which counts as its tap here. Other buttons do not listen for double
    // clicks at all, so that those are delivered as before.
    property bool steps: false

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled || !parent || !parent.enabled ? 1 : 0.4
    background: Surface { control: button; color: button.filled ? Theme.line : "transparent" }
    contentItem: Icon { text: button.iconName; tone: button.tone }

    Connections {
        target: button.steps ? button : null
        function onDoubleClicked() { button.clicked() }
    }
}
