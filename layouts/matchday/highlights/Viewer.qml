import QtQuick
import QtQuick.Layouts
import "../../kit"

// What HighlightViewer puts into the live match: the pitch, and over it the captions of a broadcast.
Item {
    id: viewer

    // An offside is being shown again.
    property bool replaying: false

    clip: true
    onVisibleChanged: if (visible) fadeIn.restart()

    NumberAnimation { id: fadeIn; target: viewer; property: "opacity"; from: 0; to: 1; duration: Theme.motion }
    // Whatever lies beneath is out of reach.
    MouseArea { anchors.fill: parent }
    Item { objectName: "canvas"; anchors.fill: parent }

    Rectangle {
        visible: viewer.replaying
        x: Theme.gap
        y: Theme.gap
        width: replay.implicitWidth + 2 * Theme.gap
        height: 32
        radius: height / 2
        color: Theme.card

        Label { id: replay; anchors.centerIn: parent; kind: "heading"; tone: "caution"; text: qsTr("Highlights.Replay") }
    }

    IconButton {
        objectName: "changeCamera"
        anchors { top: parent.top; right: parent.right; margins: Theme.gap }
        filled: true
        iconName: "videocam"
    }

    GoalBanner {
        objectName: "goalBanner"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.padding }
        width: Math.min(440, parent.width - 2 * Theme.gap)
    }

    OffsideFlag {
        objectName: "offsideFlag"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.padding }
    }
}
