import QtQuick
import QtQuick.Layouts
import "../kit"

// A pitch from the side, attacking to the right. A position that he can play is lit and named, the rest are dots.
Rectangle {
    id: pitch

    readonly property color chalk: Theme.faded(Theme.text, 0.22)
    property Component row: Item {
        property real along
        property real across
        property alias text: chip.text
        property alias tone: chip.tone

        x: 24 + along * (pitch.width - 48)
        y: 17 + across * (pitch.height - 34)

        Rectangle { anchors.centerIn: parent; width: 6; height: 6; radius: 3; color: pitch.chalk }
        PositionChip { id: chip; anchors.centerIn: parent; implicitHeight: 22; visible: tone !== "quiet" }
    }

    component Chalk: Rectangle { color: "transparent"; border.color: pitch.chalk; anchors.verticalCenter: parent.verticalCenter }

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: Theme.portrait ? 170 : 100
    radius: 8
    color: Theme.grass
    border.color: chalk

    Chalk { width: pitch.width * 0.15; height: pitch.height * 0.56 }
    Chalk { width: pitch.width * 0.15; height: pitch.height * 0.56; anchors.right: parent.right }
    Chalk { x: pitch.width / 2; width: 1; height: pitch.height }
    Chalk { x: (pitch.width - width) / 2; width: pitch.height * 0.3; height: width; radius: width / 2 }
}
