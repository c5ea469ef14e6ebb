import QtQuick
import QtQuick.Layouts
import "../kit"

// See PlayerAdvice_Display. On a Pitch, give it that as its `ground`.
TableRow {
    id: card

    property Item ground: null
    property int cellX
    property int cellY
    property bool filled
    property string advice
    property real urgency
    readonly property var mark: ({
        Upgrade: ["arrow_upward", Theme.toneOf(1 - urgency)], Sell: ["local_offer", "poor"],
        OneToWatch: ["visibility", "info"], Release: ["logout", "bad"], Star: ["star", "good"]
    })[advice]

    Binding on x { when: card.ground; value: card.ground?.xOf(card) ?? 0 }
    Binding on y { when: card.ground; value: card.ground?.yOf(card) ?? 0 }
    width: parent?.cell ?? (Theme.portrait ? 74 : 100)
    implicitHeight: Theme.portrait ? 70 : 74
    leftPadding: 0
    rightPadding: 0
    ruled: false

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Portrait { id: face; objectName: "avatar"; anchors.horizontalCenter: parent.horizontalCenter; y: 2; size: Theme.portrait ? 40 : 44; opacity: card.filled ? 1 : 0.6 }
        Rating { visible: card.filled; anchors { left: face.right; top: face.top; leftMargin: -9; topMargin: -2 } implicitWidth: 26; implicitHeight: 18 }
        Position { anchors { left: face.right; bottom: face.bottom; leftMargin: Theme.portrait ? -19 : -13 } implicitWidth: 38; implicitHeight: 18; scale: 0.85 }
        Rectangle {
            visible: card.filled && card.mark !== undefined
            anchors { horizontalCenter: face.left; top: face.top; topMargin: -2 }
            width: 22
            height: 22
            radius: 11
            color: Theme.page
            Icon { anchors.centerIn: parent; size: 16; text: card.mark?.[0] ?? "star"; tone: card.mark?.[1] ?? "quiet" }
        }
        Rectangle {
            visible: card.filled && marks.width > 0
            anchors { right: face.left; bottom: face.bottom; rightMargin: -10 }
            width: marks.width + 2
            height: 16
            radius: 8
            color: Theme.page
        }
        Marks { id: marks; visible: card.filled; size: 14; spacing: -2; anchors { right: face.left; bottom: face.bottom; rightMargin: -9; bottomMargin: 1 } }
        RowLayout {
            visible: card.filled
            anchors { top: face.bottom; topMargin: 2; horizontalCenter: parent.horizontalCenter }
            width: 56
            spacing: 2
            Meter { objectName: "fitness"; implicitHeight: 3 }
            Meter { objectName: "sharpness"; implicitHeight: 3 }
        }
        Row {
            anchors { bottom: parent.bottom; bottomMargin: 4; horizontalCenter: parent.horizontalCenter }
            spacing: 3
            Label { id: number; objectName: "shirt"; kind: "quiet"; tone: card.ground ? "normal" : "quiet"; visible: card.filled && !Theme.portrait }
            Label { objectName: "name"; kind: "quiet"; tone: "normal"; width: Math.min(implicitWidth, card.width - (number.visible ? number.width + 3 : 0)) }
        }
    }
}
