import QtQuick

// Any number of pictures, as large as they can be while all fit.
Rectangle {
    id: gallery

    property var pictures: []
    readonly property int columns: Math.max(1, Math.ceil(Math.sqrt(pictures.length * width / Math.max(height, 1))))
    readonly property real cell: Math.floor(Math.min(width / columns, height / Math.ceil(pictures.length / columns)))

    color: Theme.card

    Grid {
        anchors.centerIn: parent
        columns: gallery.columns

        Repeater {
            model: gallery.pictures

            Item {
                width: gallery.cell
                height: gallery.cell

                Art { anchors { fill: parent; margins: 3 } picture: modelData }
            }
        }
    }
}
