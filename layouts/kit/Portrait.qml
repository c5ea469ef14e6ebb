import QtQuick

// A face; see Avatar. A large one blinks now and then.
Item {
    id: portrait

    property string picture
    property real size: 44
    property bool speaking: false
    // The person alone, without the tile behind.
    property bool cutout: false

    property bool mouthOpen: false
    property bool blinking: false
    readonly property string pose: speaking && mouthOpen ? "/talk" : blinking ? "/blink" : ""

    implicitWidth: size
    implicitHeight: size

    Rectangle { anchors.fill: parent; radius: width * 0.16; color: Theme.line; visible: !portrait.picture }
    Art { anchors.fill: parent; picture: portrait.picture ? portrait.picture + (portrait.cutout ? "/cutout" : "") + portrait.pose : "" }

    Timer {
        running: portrait.speaking && portrait.visible
        repeat: true
        interval: portrait.mouthOpen ? 150 : 110
        onTriggered: portrait.mouthOpen = !portrait.mouthOpen
    }
    Timer {
        running: portrait.visible && portrait.width >= 96
        repeat: true
        interval: portrait.blinking ? 110 : 3000 + Math.random() * 3000
        onTriggered: portrait.blinking = !portrait.blinking
        onRunningChanged: portrait.blinking = false
    }
}
