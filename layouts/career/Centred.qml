import QtQuick
import QtQuick.Layouts
import "../kit"

// A page of the title scenes: a heading and a little content, in the middle of the room that there is.
Item {
    id: page
    default property alias content: column.data
    property alias title: titleLabel.text
    property real contentWidth: 760
    // Lays a pane behind it, for the scene in which the ground is fully lit.
    property bool glazed: true
    readonly property real inset: !glazed ? 0 : Theme.portrait ? Theme.gap : 20

    Rectangle {
        anchors { fill: scroll; margins: -page.inset }
        visible: page.glazed
        radius: Theme.radius + 8
        color: Theme.faded(Theme.page, 0.9)
        border.color: Theme.line
    }
    Scroll {
        id: scroll
        anchors.centerIn: parent
        width: Math.min(page.contentWidth, parent.width - 2 * page.inset)
        height: Math.min(implicitHeight, parent.height - 2 * page.inset)
        Label { id: titleLabel; objectName: "title"; kind: "title"; align: "centre"; wrap: true; visible: text !== "" }
        ColumnLayout { id: column; spacing: Theme.gap }
    }
}
