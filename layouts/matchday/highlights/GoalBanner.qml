import QtQuick
import QtQuick.Layouts
import "../../kit"

// The scorer, in his club's colours, with the new score and the minute.
Rectangle {
    id: banner

    property color tint: Theme.card
    property color trim: Theme.text
    // The club's second colour, unless it cannot be read on the first.
    readonly property color ink: Math.abs(brightness(trim) - brightness(tint)) > 0.3 ? trim : Theme.readableOn(tint)

    function brightness(colour) { return 0.299 * colour.r + 0.587 * colour.g + 0.114 * colour.b }
    function play() { entrance.restart() }

    height: 96
    radius: Theme.radius
    color: tint
    border { color: trim; width: 2 }
    transform: Translate { id: slide }

    ParallelAnimation {
        id: entrance

        NumberAnimation { target: slide; property: "y"; from: 2 * banner.height; to: 0; duration: 2 * Theme.motion; easing.type: Easing.OutBack }
        NumberAnimation { target: caption; property: "font.letterSpacing"; from: 24; to: 3; duration: 5 * Theme.motion; easing.type: Easing.OutCubic }
    }

    RowLayout {
        anchors { fill: parent; margins: 8 }
        spacing: Theme.padding

        Portrait { objectName: "goalScorer"; size: 72 }
        ColumnLayout {
            spacing: 0

            Label { id: caption; kind: "figure"; color: banner.ink; font.italic: true; text: qsTr("Highlights.Goal") }
            Label { objectName: "goalScorerName"; kind: "speech"; color: banner.ink }
            Label { objectName: "goalScoreAndMinute"; kind: "strong"; color: banner.ink; visible: text !== "" }
        }
        Art { picture: "ball"; size: 48; Layout.rightMargin: 8 }
    }
}
