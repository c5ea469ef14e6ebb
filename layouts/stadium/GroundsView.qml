import QtQuick

// The 3D view. It adds up drags, pinches and wheel turns until StadiumController takes them.
Item {
    id: view

    property real fieldOfView: 30
    property real dragX
    property real dragY
    property real spread
    property real wheelTurn
    signal anglesWanted()

    function forgetInput() { dragX = dragY = spread = wheelTurn = 0 }

    Item { objectName: "canvas"; anchors.fill: parent }
    Shortcut { sequence: "O"; onActivated: view.anglesWanted() }

    PinchArea {
        property real gap

        function gapOf(pinch) { return Math.hypot(pinch.point1.x - pinch.point2.x, pinch.point1.y - pinch.point2.y) }

        anchors.fill: parent
        onPinchStarted: pinch => gap = gapOf(pinch)
        onPinchUpdated: pinch => { view.spread += gapOf(pinch) - gap; gap = gapOf(pinch) }

        MouseArea {
            property point last

            anchors.fill: parent
            cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            onPressed: mouse => last = Qt.point(mouse.x, mouse.y)
            onPositionChanged: mouse => {
                view.dragX += mouse.x - last.x
                view.dragY += mouse.y - last.y
                last = Qt.point(mouse.x, mouse.y)
            }
            onWheel: wheel => view.wheelTurn += wheel.angleDelta.y / 2
        }
    }
}
