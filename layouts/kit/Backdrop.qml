import QtQuick

// Dims what lies behind a pop-up and swallows every tap.
Rectangle {
    color: Theme.dim

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
}
