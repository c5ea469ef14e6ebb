import QtQuick
import QtQuick.Layouts
import "../kit"

// A page of the title scenes: a heading and a little content, in the middle of the room that there is.
Item {
    id: page
    default property alias content: column.data
    property alias title: titleLabel.text
    property real contentWidth: 760

    Scroll {
        anchors.centerIn: parent
        width: Math.min(page.contentWidth, parent.width)
        height: Math.min(implicitHeight, parent.height)
        Label { id: titleLabel; objectName: "title"; kind: "title"; align: "centre"; wrap: true; visible: text !== "" }
        ColumnLayout { id: column; spacing: Theme.gap }
    }
}
