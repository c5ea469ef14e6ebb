import QtQuick
import "../kit"

// One place of a line-up with its player; see LineUpMarkers.h. On a Pitch, give it that as its `ground`.
Draggable {
    id: marker
    property Item ground: null
    property int cellX: 10
    property int cellY: 0
    property int placeState: -1
    property int placeIndex: 0

    property bool filled: false
    property string name
    // The position that the slot calls for, and the player's own.
    property string role
    property string position
    property string positionTone: "quiet"
    property bool outOfPosition: false
    // From 0 to 1; a fitness below 0 hides both.
    property real fitness: -1
    property real sharpness: 0
    property bool booked: false
    property bool injured: false
    // 1 for coming on, 2 for going off.
    property int movement: 0

    readonly property bool small: width < 76
    readonly property real faceSize: width < 60 ? 34 : small ? 38 : 54

    implicitWidth: Theme.portrait ? 68 : 92
    implicitHeight: faceSize + plate.height - 2
    x: ground ? ground.xOf(marker) : 0
    y: ground ? ground.yOf(marker) : 0

    component Tag: Rectangle {
        property alias text: figure.text
        property string tone: "quiet"
        property bool soft: false
        visible: text !== ""
        width: Math.max(height, figure.implicitWidth + (marker.small ? 4 : 8))
        height: marker.small ? 16 : 19
        radius: 4
        // A soft tag has the look of a PositionChip.
        color: soft ? Qt.tint(Theme.card, Theme.faded(Theme.tone(tone), 0.2)) : Theme.tone(tone)

        Label {
            id: figure
            anchors.centerIn: parent
            kind: "strong"
            font.pixelSize: marker.small ? Theme.tinyText : Theme.tinyText + 2
            color: parent.soft ? Theme.tone(parent.tone) : Theme.readableOn(parent.color)
        }
    }

    Rectangle {
        anchors.centerIn: parent
        visible: !marker.filled
        width: marker.faceSize + 6
        height: width
        radius: width / 2
        color: Theme.faded(Theme.page, 0.35)
        border { color: marker.dropTarget ? Theme.good : Theme.faded(Theme.text, 0.3); width: 2 }

        Label { anchors.centerIn: parent; kind: "heading"; tone: "normal"; text: marker.role }
        Icon { anchors.centerIn: parent; visible: marker.role === ""; text: "event_seat"; size: 20; tone: "quiet" }
    }

    Item {
        anchors.fill: parent
        visible: marker.filled

        Portrait { id: face; objectName: "portrait"; anchors.horizontalCenter: parent.horizontalCenter; size: marker.faceSize; cutout: true }
        Rectangle {
            anchors { fill: face; margins: -2 }
            visible: marker.dropTarget || marker.dragging
            radius: width * 0.18
            color: "transparent"
            border { color: Theme.good; width: 2 }
        }

        Tag {
            x: Math.max(0, face.x - width + 6)
            y: -2
            // The one look of a position: tinted in the colour of its line, and in warning red where the player
            // is out of his own, which shows under it.
            text: marker.role || marker.position
            tone: marker.outOfPosition ? "bad" : marker.positionTone
            soft: true
        }
        Tag {
            x: Math.max(0, face.x - width + 6)
            y: height - 1
            text: marker.outOfPosition ? marker.position : ""
            tone: marker.positionTone
            soft: true
        }
        Tag { objectName: "rating"; x: Math.min(marker.width - width, face.x + face.width - 6); y: -2 }
        Tag { objectName: "matchRating"; x: Math.min(marker.width - width, face.x + face.width - 6); y: height - 1 }

        Row {
            anchors { left: face.left; bottom: plate.top; bottomMargin: 1 }
            spacing: 1

            Rectangle { visible: marker.booked; width: 9; height: 13; radius: 2; color: Theme.caution }
            Rectangle {
                visible: marker.injured
                width: 13; height: 13; radius: 3
                color: Theme.text
                Icon { anchors.centerIn: parent; text: "local_hospital"; size: 15; tone: "bad" }
            }
            Rectangle {
                visible: marker.movement !== 0
                width: 15; height: 15; radius: 8
                color: marker.movement === 1 ? Theme.good : Theme.bad
                Icon { anchors.centerIn: parent; text: marker.movement === 1 ? "arrow_upward" : "arrow_downward"; size: 13; color: Theme.page }
            }
        }

        Rectangle {
            id: plate
            anchors.bottom: parent.bottom
            width: parent.width
            height: marker.small ? 22 : 28
            radius: 5
            color: Theme.faded(Theme.page, 0.88)

            Label {
                id: nameLabel
                x: 2
                width: parent.width - 4
                height: parent.height - (gauges.visible ? 6 : 0)
                align: "centre"
                font { pixelSize: marker.small ? Theme.tinyText : Theme.tinyText + 2; weight: Font.DemiBold }
                // A name elides at one size rather than shrinking below what can be read.
                shrink: false
                // A small marker has room for the surname alone, and so does a name too long for its plate.
                text: marker.small || wholeName.advanceWidth > width ? marker.name.replace(/^.\./, "") : marker.name
            }
            TextMetrics { id: wholeName; font: nameLabel.font; text: marker.name }
            Item {
                id: gauges
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4; bottomMargin: 3 }
                height: 4
                visible: marker.fitness >= 0

                Meter { width: parent.width - 9; height: parent.height; value: marker.fitness }
                Rectangle {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: 6; height: 6; radius: 3
                    color: Theme.tone(Theme.toneOf(marker.sharpness))
                }
            }
        }
    }
}
