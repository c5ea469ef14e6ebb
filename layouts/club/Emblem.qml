import QtQuick
import QtQuick.Layouts
import "../kit"

// An icon on a tinted tile.
Rectangle {
    property alias iconName: symbol.text
    property alias tone: symbol.tone

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    radius: Theme.radius
    color: Theme.faded(Theme.tone(tone), 0.16)

    Icon { id: symbol; anchors.centerIn: parent; tone: "info" }
}
