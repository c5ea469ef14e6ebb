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
    // With a colour, the text fades into it at an edge beyond which more lies, so that a line cut by the edge reads
    // as the start of what scrolling shows rather than as lost.
    property color fadeInto: "transparent"
    // With `markAlways` the scroll mark stands out on its track at rest too, for a page whose first view ends mid-card.
    property bool markAlways: false

    function scrollToTop() { contentY = 0 }
    function scrollToEnd() { column.ensurePolished(); contentY = Math.max(0, contentHeight - height) }

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: column.implicitHeight
    contentWidth: width
    contentHeight: column.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollIndicator.vertical: ScrollMark { always: view.markAlways }

    component Fade: Rectangle {
        id: fade
        property bool atTop

        parent: view
        z: 1
        width: view.width
        height: 28
        y: atTop ? 0 : view.height - height
        visible: view.fadeInto.a > 0
                 && (atTop ? view.contentY > 1 : view.contentY + view.height < view.contentHeight - 1)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(view.fadeInto, fade.atTop ? 1 : 0) }
            GradientStop { position: 1; color: Theme.faded(view.fadeInto, fade.atTop ? 0 : 1) }
        }
    }

    Fade { id: fadeTop; atTop: true }
    Fade { id: fadeBottom; atTop: false }

    ColumnLayout {
        id: column
        width: view.width - view.gutter
        height: Math.max(implicitHeight, view.stretch ? view.height : 0)
        spacing: Theme.gap
    }
}
