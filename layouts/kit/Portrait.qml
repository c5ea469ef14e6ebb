import QtQuick

// A face; see Avatar.
Item {
    property alias picture: art.picture
    property real size: 44

    implicitWidth: size
    implicitHeight: size

    Rectangle { anchors.fill: parent; radius: width * 0.16; color: Theme.line }
    Art { id: art; anchors.fill: parent }
}
