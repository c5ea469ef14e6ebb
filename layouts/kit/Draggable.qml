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

    // The other Draggable that holds this point of the window, on top of the rest. The drag's own target trails the
    // finger by a frame, and a quick finger lifted just inside a place would miss it.
    function slotAt(point) {
        return slot.slotWithin(Theme.root, point)
    }
    function slotWithin(item, point) {
        if (!item || !item.visible || item.opacity === 0 || item === carried)
            return null
        const local = item.mapFromItem(null, point.x, point.y)
        const inside = local.x >= 0 && local.y >= 0 && local.x < item.width && local.y < item.height
        if (item.clip && !inside)
            return null
        // Drawn last is on top: by z, then in the order of the children.
        const order = Array.from(item.children, (child, index) => ({child, index}))
        order.sort((a, b) => a.child.z - b.child.z || a.index - b.index)
        for (let i = order.length - 1; i >= 0; --i) {
            const found = slot.slotWithin(order[i].child, point)
            if (found)
                return found
        }
        const takes = item !== slot && item.dropTarget !== undefined && item.movable !== undefined
        return takes && inside ? item : null
    }

    DropArea { id: area; anchors.fill: parent; enabled: !slot.dragging }

    MouseArea {
        id: mouse
        anchors.fill: parent
        preventStealing: !slot.yieldsToScrolling
        drag { target: slot.movable ? carried : null; threshold: 8; smoothed: false }
        onPressed: event => carried.Drag.hotSpot = Qt.point(event.x, event.y)
        onClicked: slot.clicked()
        onReleased: event => {
            slot.target = slot.dragging ? slot.slotAt(mouse.mapToItem(null, event.x, event.y)) : null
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
