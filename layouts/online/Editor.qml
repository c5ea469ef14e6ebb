import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    title: qsTr("Editor.Title")
    actions: [
        Button { objectName: "import"; text: qsTr("Import"); iconName: Theme.portrait ? "" : "download"; fill: Theme.portrait },
        Button { objectName: "export"; text: qsTr("Export"); iconName: Theme.portrait ? "" : "upload"; fill: Theme.portrait },
        Button { objectName: "editTeams"; kind: "main"; text: qsTr("Editor.Clubs"); fill: Theme.portrait }
    ]

    Card {
        stretch: true

        Label { tone: "quiet"; wrap: true; text: qsTr("Editor.About") }
        List {
            objectName: "competitions"
            row: Item {
                implicitHeight: 56

                RowLayout {
                    anchors { fill: parent; rightMargin: 8 }
                    spacing: 8
                    Art { objectName: "badge"; Layout.preferredWidth: 36; Layout.preferredHeight: 36 }
                    Art { objectName: "flag"; Layout.preferredWidth: 24; Layout.preferredHeight: 16 }
                    Label { objectName: "name"; kind: "strong" }
                    IconButton { objectName: "teams"; iconName: "groups"; filled: true }
                    IconButton { objectName: "rename"; iconName: "edit"; filled: true }
                }
                Divider { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }
            }
        }
    }
}
