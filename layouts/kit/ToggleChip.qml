import QtQuick
import QtQuick.Templates as T

// A filter that is on or off, for a Flow of several.
T.AbstractButton {
    id: chip

    implicitWidth: Math.max(Theme.touch, implicitContentWidth + 28)
    implicitHeight: Theme.touch
    topInset: 3
    bottomInset: 3
    checkable: true
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled || !parent || !parent.enabled ? 1 : 0.4

    background: Surface {
        control: chip
        radius: height / 2
        color: chip.checked ? Theme.faded(Theme.good, 0.16) : "transparent"
        border { color: chip.checked ? Theme.good : Theme.line; width: chip.checked ? 2 : 1 }
    }
    contentItem: Label { kind: "strong"; align: "centre"; text: chip.text; tone: chip.checked ? "good" : "quiet" }
}
