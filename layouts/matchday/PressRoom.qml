import QtQuick
import QtQuick.Layouts
import "../kit"

// Somebody at a desk in front of an advertising board; see PressRoom.
Rectangle {
    id: room
    property color boardColour: Theme.line
    property string crest
    property string shirtSponsor
    property string kitSponsor
    readonly property int across: Theme.portrait ? 3 : 7
    readonly property real cell: width / across

    function introduce() { arrival.restart() }

    Layout.fillWidth: true
    Layout.fillHeight: true
    color: boardColour
    clip: true

    Grid {
        y: 6
        columns: room.across

        Repeater {
            model: room.across * 7
            Item {
                required property int index
                readonly property bool isCrest: index % 2 === 1
                width: room.cell
                height: room.cell * 0.56

                Rectangle {
                    anchors.centerIn: parent
                    width: parent.isCrest ? height : parent.width * 0.86
                    height: parent.isCrest ? parent.height * 0.86 : width / 3
                    radius: parent.isCrest ? height / 2 : 4
                    color: parent.isCrest ? Theme.faded(Theme.text, 0.9) : Theme.page
                }
                Art {
                    anchors.centerIn: parent
                    width: parent.width * 0.86
                    height: parent.isCrest ? parent.height * 0.62 : width / 3
                    picture: parent.isCrest ? room.crest : parent.index % 4 === 0 ? room.shirtSponsor : room.kitSponsor
                }
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(Theme.page, 0.15) }
            GradientStop { position: 1; color: Theme.faded(Theme.page, 0.7) }
        }
    }
    Portrait {
        id: speaker
        cutout: true
        objectName: "seatPortrait"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: desk.top; bottomMargin: -size * 0.04 }
        size: Math.min(room.height - desk.height - 16, room.width * 0.66)
    }
    Repeater {
        model: [-1, 1]
        Item {
            required property int modelData
            x: room.width / 2 + modelData * speaker.width * 0.3
            y: desk.y + 4
            rotation: -22 * modelData

            Rectangle { x: -2; y: -height; width: 4; height: speaker.height * 0.14; color: Theme.quiet }
            Rectangle {
                x: -width / 2
                y: -speaker.height * 0.12 - height
                width: speaker.width * 0.06
                height: width * 1.7
                radius: width / 2
                color: parent.modelData < 0 ? Theme.bad : Theme.info
            }
        }
    }
    Rectangle {
        id: desk
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.portrait ? 60 : 68
        color: Theme.card

        Rectangle { width: parent.width; height: 5; color: Theme.line }
        ColumnLayout {
            id: plate
            anchors { centerIn: parent; verticalCenterOffset: 2 }
            width: parent.width - 2 * Theme.padding
            spacing: 0

            Label { objectName: "seatName"; kind: "title"; align: "centre" }
            Label { objectName: "seatRole"; kind: "heading"; align: "centre" }
        }
    }
    NumberAnimation { id: arrival; target: plate; property: "opacity"; from: 0; to: 1; duration: Theme.motion }
}
