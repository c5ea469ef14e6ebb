import QtQuick
import QtQuick.Layouts
import "../kit"

// One post of the back room, held or vacant; see StaffDataCard.
Tile {
    id: post

    property bool vacant
    property bool editing

    padding: 10
    inset: vacant

    RowLayout {
        spacing: 10

        Portrait { objectName: "avatar"; size: Theme.portrait ? 52 : 64 }
        ColumnLayout {
            spacing: 0

            Label { objectName: "role"; kind: "quiet" }
            Label { objectName: "name"; kind: "strong"; tone: post.vacant ? "caution" : "normal" }
            Label { objectName: "wage"; kind: "quiet"; visible: !post.vacant }
        }
        ColumnLayout {
            visible: !post.vacant && !post.editing
            Layout.fillWidth: false
            spacing: 4

            Chip { objectName: "rating"; implicitWidth: 34 }
            Mood { objectName: "mood"; size: 20 }
        }
        Icon { visible: post.vacant; text: "person_add"; tone: "caution" }
        IconButton { objectName: "rename"; visible: post.editing; iconName: "edit"; filled: true }
    }
}
