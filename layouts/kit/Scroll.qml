import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A column that scrolls when it is too tall. With `stretch` it is at least as tall as the room that it has.
Flickable {
    id: view

    default property alias content: column.data
    property alias spacing: column.spacing
    property bool stretch: false
    // Room kept on the right for the scroll mark, so that it stands beside what scrolls rather than on it.
    property real gutter: 0

    function scrollToTop() { contentY = 0 }
    function scrollToEnd() { column.ensurePolished(); contentY = Math.max(0, contentHeight - height) }

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: column.implicitHeight
    contentWidth: width
    contentHeight: column.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollIndicator.vertical: ScrollMark {}

    ColumnLayout {
        id: column
        width: view.width - view.gutter
        height: Math.max(implicitHeight, view.stretch ? view.height : 0)
        spacing: Theme.gap
    }
}
