import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    title: qsTr("LineUp.Tactics")
    dialogWidth: 1180
    buttons: Button { objectName: "done"; kind: "main"; fill: Theme.portrait; text: qsTr("LineUp.Done") }

    Columns {
        Stack {
            spacing: 0
            Label { kind: "heading"; text: qsTr("LineUp.InPossession") }
            TabBar { objectName: "inPossession" }
        }
        Stack {
            spacing: 0
            Label { kind: "heading"; text: qsTr("LineUp.OutOfPossession") }
            TabBar { objectName: "defending" }
        }
    }
    Rows {
        objectName: "formations"
        columns: Theme.portrait ? 2 : 7
        spacing: 8
        row: Tile {
            inset: true
            padding: 6
            spacing: 2

            Pitch {
                id: mini
                objectName: "pitch"
                Layout.preferredHeight: 122
                Layout.fillHeight: false
                row: Rectangle {
                    property int cellX
                    property int cellY
                    property alias text: role.text
                    x: mini.xOf(this)
                    y: mini.yOf(this)
                    width: 30
                    height: 16
                    radius: 6
                    color: Theme.faded(Theme.page, 0.85)

                    Label { id: role; anchors.centerIn: parent; kind: "strong"; font.pixelSize: Theme.tinyText }
                }
            }
            Label { objectName: "name"; kind: "strong"; align: "centre" }
        }
    }
}
