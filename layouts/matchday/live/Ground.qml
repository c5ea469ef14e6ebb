import QtQuick
import QtQuick.Layouts
import "../../kit"
import ".."

// A pitch that runs from left to right, or from top to bottom when it is `upright`.
Item {
    id: ground
    property bool upright: false

    Pitch {
        anchors.centerIn: parent
        width: ground.upright ? ground.width : ground.height
        height: ground.upright ? ground.height : ground.width
        rotation: ground.upright ? 0 : 90
        gradient: null
        color: Theme.grass
    }
}
