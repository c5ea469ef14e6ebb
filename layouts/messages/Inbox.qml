import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    title: qsTr("Area.Inbox")
    actions: Button { objectName: "clear"; text: qsTr("Mail.ClearRead"); iconName: "delete_sweep"; fill: Theme.portrait }

    Card {
        stretch: true
        padding: 8

        List {
            objectName: "mails"
            emptyText: qsTr("Mail.Empty")
            row: TableRow {
                id: entry

                property bool unread
                property bool needsAction

                implicitHeight: 64

                Icon { text: entry.unread ? "mail" : "drafts"; tone: entry.unread ? "good" : "quiet"; size: 20 }
                Portrait { objectName: "portrait" }
                ColumnLayout {
                    Layout.preferredWidth: 1
                    spacing: 2

                    Label { objectName: "header"; kind: entry.unread ? "strong" : "body" }
                    RowLayout {
                        Label { objectName: "sender"; kind: "quiet" }
                        Label { kind: "quiet"; fill: false; text: date.text; visible: Theme.portrait }
                    }
                }
                Chip { visible: entry.needsAction && !Theme.portrait; text: qsTr("Mail.NeedsAction"); tone: "caution"; soft: true }
                Cell { id: date; objectName: "date"; kind: "quiet"; span: 88; align: "right"; visible: !Theme.portrait }
                Item {
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch

                    Icon { anchors.centerIn: parent; visible: entry.needsAction; text: "error"; tone: "caution" }
                    IconButton { objectName: "delete"; iconName: "delete"; tone: "quiet" }
                }
            }
        }
    }
}
