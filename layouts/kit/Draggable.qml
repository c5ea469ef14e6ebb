import QtQuick

// Its content can be tapped, or dragged onto another Draggable, which is then its `target`.
Item {
    id: slot

    default property alias content: face.data
    property bool movable: true
    // Inside something that scrolls, lets a vertical stroke scroll it; a drag then starts sideways.
    property bool yieldsToScrolling: false
    property Item target
    readonly property bool dropTarget: area.containsDrag
    readonly property bool dragging: mouse.drag.active
    signal clicked()
    signal dropped()

    DropArea { id: area; anchors.fill: parent; enabled: !slot.dragging }

    MouseArea {
        id: mouse
        anchors.fill: parent
        preventStealing: !slot.yieldsToScrolling
        drag { target: slot.movable ? carried : null; threshold: 8; smoothed: false }
        onPressed: event => carried.Drag.hotSpot = Qt.point(event.x, event.y)
        onClicked: slot.clicked()
        onReleased: {
            slot.target = carried.Drag.target ? carried.Drag.target.parent : null
            if (slot.target)
                Qt.callLater(slot.dropped) // Once the content is back in its slot.
        }
    }

    Item {
        id: carried
        width: slot.width
        height: slot.height
        Drag.active: slot.dragging

        Item { id: face; anchors.fill: parent; scale: slot.dragging || slot.dropTarget ? 1.08 : 1 }

        states: [
            State {
                when: slot.dragging
                ParentChange { target: carried; parent: Theme.root }
            },
            State {
                when: !slot.dragging
                PropertyChanges { target: carried; x: 0; y: 0 }
            }
        ]
    }
}
