import QtQuick
import QtQuick.Layouts
import "../kit"

// An icon on a tinted square.
Rectangle {
    id: emblem

    property alias iconName: symbol.text
    property string tone: "good"
    property real size: 44

    implicitWidth: size
    implicitHeight: size
    radius: Math.min(Theme.radius, size / 4)
    color: Theme.faded(Theme.tone(tone), 0.16)

    Icon { id: symbol; anchors.centerIn: parent; tone: emblem.tone; size: emblem.size * 0.58 }
}
