import QtQuick
import QtQuick.Templates as T

// The open list of a Dropdown. A tap beside it closes it.
MouseArea {
    id: cover

    property Item owner
    readonly property point corner: owner ? owner.mapToItem(Theme.root, 0, owner.height + 4) : Qt.point(0, 0)

    function choose(index) {
        const dropdown = owner
        Theme.root.closePicker()
        dropdown.selected = index
        dropdown.chosen()
    }

    hoverEnabled: true
    onClicked: Theme.root.closePicker()
    onWheel: wheel => wheel.accepted = true
    Component.onCompleted: {
        owner = Theme.root.picker
        list.positionViewAtIndex(owner.selected, ListView.Contain)
    }

    Rectangle {
        x: Math.max(8, Math.min(cover.corner.x, Theme.root.width - width - 8))
        y: Math.max(8, Math.min(cover.corner.y, Theme.root.height - height - 8))
        width: Math.max(220, cover.owner ? cover.owner.width : 0)
        height: Math.min(list.count, 8.5) * Theme.touch + 8
        radius: Theme.radius
        color: Theme.line

        ListView {
            id: list
            objectName: "choices"
            currentIndex: -1
            highlightMoveDuration: 0
            anchors { fill: parent; margins: 4 }
            clip: true
            cacheBuffer: 0
            model: cover.owner ? cover.owner.options : []
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollIndicator.vertical: ScrollMark {}

            delegate: TableRow {
                required property int index
                required property string modelData

                objectName: "option" + index
                width: list.width
                leftPadding: 10
                ruled: false
                selected: index === cover.owner.selected
                onClicked: cover.choose(index)

                Art { size: 24; picture: cover.owner.pictures[index] ?? ""; visible: picture !== "" }
                Label { text: modelData }
            }
        }
    }
}
