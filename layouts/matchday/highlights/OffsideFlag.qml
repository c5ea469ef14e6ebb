import QtQuick
import QtQuick.Layouts
import "../../kit"

// The assistant's chequered flag goes up.
Rectangle {
    id: sign

    width: row.implicitWidth + 3 * Theme.padding
    height: 88
    radius: Theme.radius
    color: Theme.card
    border { color: Theme.caution; width: 2 }

    RowLayout {
        id: row

        anchors.centerIn: parent
        spacing: Theme.padding

        Item {
            implicitWidth: 48
            implicitHeight: 60
            transformOrigin: Item.BottomLeft

            NumberAnimation on rotation { running: sign.visible; from: 70; to: 0; duration: Theme.motion; easing.type: Easing.OutBack }
            Rectangle { width: 4; height: parent.height; radius: 2; color: Theme.text }
            Grid {
                x: 4
                y: 2
                columns: 2

                Repeater {
                    model: [Theme.caution, Theme.bad, Theme.bad, Theme.caution]
                    Rectangle { width: 21; height: 16; color: modelData }
                }
            }
        }
        Label { kind: "figure"; fill: false; text: qsTr("Highlights.Offside") }
    }
}
