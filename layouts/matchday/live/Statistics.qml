import QtQuick
import QtQuick.Layouts
import "../../kit"

// Both sides' figures; see MatchDisplayPanel_Stats. The rows share whatever height there is.
Card {
    id: stats
    property color homeColour: Theme.good
    property color awayColour: Theme.info
    // From the home goal line (0) to the away one (1).
    property real ballPosition: 0.5
    property bool showsBall: false

    // A dark shirt would not show on the card.
    function lifted(colour) {
        return Qt.hsla(Math.max(0, colour.hslHue), colour.hslSaturation, Math.max(colour.hslLightness, 0.5), 1)
    }

    stretch: true
    spacing: 6

    RowLayout {
        Layout.fillHeight: false
        // Each name takes the room it needs; when the two cannot share one line, they go on to a second.
        spacing: Theme.gap
        Cell { objectName: "homeName"; kind: "heading"; wrap: true; maximumLineCount: 2; Layout.preferredWidth: implicitWidth }
        Cell { objectName: "awayName"; kind: "heading"; align: "right"; wrap: true; maximumLineCount: 2; Layout.preferredWidth: implicitWidth }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 14
        visible: stats.showsBall

        Divider { width: parent.width; anchors.verticalCenter: parent.verticalCenter }
        Art {
            picture: "ball"
            size: 14
            x: (parent.width - width) * stats.ballPosition
            Behavior on x { NumberAnimation { duration: Theme.motion } }
        }
    }
    Rows {
        objectName: "figures"
        Layout.fillHeight: true

        row: Item {
            id: figure
            property string caption
            property string unit
            property int home: 0
            property int away: 0
            readonly property real half: (width - 4) / 2
            // Below zero: a share of nothing yet, such as the pass accuracy of a side that has made no pass.
            function written(value) {
                return value < 0 ? "–" : unit === "%" ? qsTr("Number.Percent").replace("{0}", value) : value
            }
            function bar(value) { return figure.half * Math.max(0, value) / Math.max(1, Math.max(0, figure.home) + Math.max(0, figure.away)) }

            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: 30

            Item {
                anchors.centerIn: parent
                width: parent.width
                height: 26

                Label { kind: "strong"; text: figure.written(figure.home) }
                Label { x: 44; y: 1; width: parent.width - 2 * x; kind: "quiet"; align: "centre"; text: figure.caption }
                Label { width: parent.width; kind: "strong"; align: "right"; text: figure.written(figure.away) }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width; height: 5; radius: 2.5
                    color: Theme.line

                    Rectangle {
                        x: figure.half - width
                        width: figure.bar(figure.home)
                        height: parent.height; radius: parent.radius
                        color: stats.lifted(stats.homeColour)
                    }
                    Rectangle {
                        x: parent.width - figure.half
                        width: figure.bar(figure.away)
                        height: parent.height; radius: parent.radius
                        color: stats.lifted(stats.awayColour)
                    }
                }
            }
        }
    }
}
