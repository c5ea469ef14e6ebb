import QtQuick
import QtQuick.Layouts
import "../kit"

// A pitch seen from behind one's own goal. Each `row` has a `cellX` and a `cellY`, and is placed by `xOf` and `yOf`.
Rectangle {
    id: pitch
    property Component row: Marker { ground: pitch }
    readonly property real rim: Math.min(10, width / 30)
    readonly property real stroke: width > 200 ? 2 : 1
    readonly property color chalk: Theme.faded(Theme.text, 0.28)

    // Formations use the columns 1 to 19 and the rows 0 to 24.
    function xOf(item) { return 4 + (width - item.width - 8) * (item.cellX - 1) / 18 }
    function yOf(item) { return (height - item.height - 2 * rim) * (1 - rowOf(item) / 24) + rim * 1.3 }
    // The playmaker is drawn a little further up, clear of the pair behind him.
    function rowOf(item) { return item.cellX === 10 && (item.cellY === 16 || item.cellY === 17) ? 17.4 : item.cellY }

    Layout.fillWidth: true
    Layout.fillHeight: true
    radius: Math.min(Theme.radius, width / 16)
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.darker(Theme.grass, 1.3) }
        GradientStop { position: 1; color: Theme.grass }
    }

    component Chalk: Rectangle {
        color: "transparent"
        border { color: pitch.chalk; width: pitch.stroke }
    }

    Chalk {
        id: field
        anchors { fill: parent; margins: pitch.rim }

        Repeater {
            model: 6
            Rectangle {
                y: field.height * (2 * index + 0.5) / 12
                width: field.width
                height: field.height / 12
                color: Theme.faded(Theme.text, 0.045)
            }
        }
        Rectangle { anchors.centerIn: parent; width: field.width - 2 * pitch.stroke; height: pitch.stroke; color: pitch.chalk }
        Chalk { id: circle; anchors.centerIn: parent; width: Math.min(field.width, field.height) * 0.26; height: width; radius: width / 2 }
        Repeater {
            model: 2
            Item {
                anchors.fill: parent
                rotation: 180 * index

                Chalk { id: box; anchors.horizontalCenter: parent.horizontalCenter; width: field.width * 0.56; height: field.height * 0.16 }
                Chalk { anchors.horizontalCenter: parent.horizontalCenter; width: field.width * 0.26; height: field.height * 0.06 }
                Item {
                    anchors { horizontalCenter: parent.horizontalCenter; top: box.bottom }
                    width: circle.width
                    height: width * 0.2
                    clip: true
                    Chalk { anchors.bottom: parent.bottom; width: parent.width; height: width; radius: width / 2 }
                }
            }
        }
    }
}
