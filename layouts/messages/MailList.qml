import QtQuick
import QtQuick.Layouts
import "../kit"

// The mails of the inbox; see the class of the same name. Beside an open mail it is `compact`.
List {
    id: list

    property bool compact: false
    readonly property bool wide: !compact && !Theme.portrait

    emptyText: qsTr("Mail.Empty")
    // Back from a mail, the one just read is kept in view, and the newest, at the top, are not scrolled away for it.
    wantedAt: ListView.Contain
    row: TableRow {
        id: entry

        property bool unread
        property bool needsAction
        property bool deletable

        implicitHeight: 64
        spacing: list.wide ? Theme.gap : 8

        Icon { visible: !list.compact; text: entry.unread ? "mail" : "drafts"; tone: entry.unread ? "good" : "quiet"; size: 20 }
        Portrait { objectName: "portrait" }
        ColumnLayout {
            Layout.preferredWidth: 1
            spacing: 2

            // A column of subjects reads as one when each elides at the column's size. Beside an open mail the column
            // is narrow, and a subject takes a second line there before it elides.
            Label {
                objectName: "subject"
                kind: entry.unread ? "strong" : "body"
                shrink: false
                wrap: list.compact
                lineHeight: 1
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            RowLayout {
                Label { objectName: "from"; kind: "quiet"; shrink: false }
                Label { kind: "quiet"; fill: false; text: sent.text; visible: Theme.portrait || list.compact }
            }
        }
        Chip { visible: entry.needsAction && list.wide; text: qsTr("Mail.NeedsAction"); tone: "caution"; soft: true }
        Cell { id: sent; objectName: "sent"; kind: "quiet"; span: 88; align: "right"; visible: list.wide }
        Item {
            implicitWidth: list.compact ? 24 : Theme.touch
            implicitHeight: Theme.touch

            Icon { anchors.centerIn: parent; visible: entry.needsAction; text: "error"; tone: "caution" }
            Icon { anchors.centerIn: parent; visible: list.compact && entry.unread && !entry.needsAction; text: "circle"; size: 10; tone: "good" }
            IconButton { objectName: "delete"; visible: entry.deletable && !list.compact; iconName: "delete"; tone: "quiet" }
        }
    }
}
