import QtQuick
import QtQuick.Layouts

// A pop-up: an optional title, content that scrolls when it must, and `buttons` at the foot.
Item {
    id: dialog

    default property alias content: body.content
    property alias title: titleLabel.text
    property alias buttons: buttonRow.data
    property bool closable: true
    // In portrait, more than two buttons want a line each.
    property bool stackButtons: false
    property real dialogWidth: 560
    // Takes all the height that there is, as content with a List wants.
    property bool tall: false

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(dialog.dialogWidth, parent.width - 2 * Theme.gap)
        height: Math.min(dialog.tall ? parent.height : column.implicitHeight + 2 * Theme.padding, parent.height - 2 * Theme.gap)
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.line

        ColumnLayout {
            id: column
            anchors { fill: parent; margins: Theme.padding }
            spacing: Theme.gap

            RowLayout {
                visible: titleLabel.text !== "" || dialog.closable
                Layout.fillHeight: false

                Label { id: titleLabel; objectName: "title"; kind: "title"; wrap: true }
                IconButton { objectName: "back"; iconName: "close"; tone: "quiet"; visible: dialog.closable; Layout.margins: -8 }
            }

            Scroll {
                id: body
                objectName: "body"
                stretch: dialog.tall
                gutter: contentHeight > height + 1 ? 10 : 0
                fadeInto: Theme.card
            }

            GridLayout {
                id: buttonRow
                Layout.alignment: Qt.AlignRight
                Layout.fillWidth: true
                Layout.fillHeight: false
                visible: children.length > 0
                columns: dialog.stackButtons ? 1 : -1
                columnSpacing: 8
                rowSpacing: 8
            }
        }
    }
}
