import QtQuick
import QtQuick.Layouts

// A page: a title row with the way back and the page's `actions`, above a column of content.
// Put the content in a Scroll, or in a stretching Card with a List. In portrait the actions stand at the foot.
Item {
    id: page

    default property alias content: column.data
    property alias title: titleLabel.text
    property alias subtitle: subtitleLabel.text
    property alias actions: actionRow.data
    property bool canGoBack: true
    // The actions at the foot in landscape too, where a run of pages keeps its main action where the last one had it.
    property bool actionsBelow: false
    // Outside the hub's frame, a page keeps its own distance from the window's edges.
    property real margin: 0
    // Where the control of the last tap lay, in the page's own coordinates (see TapGuard::KeepAnswersClear), and
    // the tap before it when the two are part of one run.
    property rect keepClearOf
    property rect keepClearOfToo
    // A page whose actions answer what it says. In portrait its actions stand at the foot, unless that is where the
    // finger last tapped, or tapped just before, as it is when the advance button there opened the page: then they
    // stand under the title, and a finger that taps on at the foot answers nothing.
    property bool asks: false
    readonly property bool actionsOnTop: {
        if (!asks || !Theme.portrait)
            return false
        const footTop = height - margin - actionRow.implicitHeight
        const atFoot = tap => tap.width > 0 && tap.height > 0 && tap.y + tap.height + Theme.gap > footTop
                && tap.y < height - margin + Theme.gap && tap.x < width - margin && tap.x + tap.width > margin
        return atFoot(keepClearOf) || atFoot(keepClearOfToo)
    }

    GridLayout {
        anchors { fill: parent; margins: page.margin }
        columns: Theme.portrait ? 1 : 2
        rowSpacing: 8
        columnSpacing: Theme.gap

        RowLayout {
            Layout.row: 0
            Layout.column: 0
            Layout.minimumHeight: Theme.touch
            Layout.fillHeight: false
            spacing: 4

            IconButton { objectName: "back"; iconName: "arrow_back"; visible: page.canGoBack }
            Label { id: titleLabel; objectName: "title"; kind: "title"; Layout.maximumWidth: Math.ceil(implicitWidth) }
            // In portrait a long subtitle takes a second line rather than losing its end. Beside a title that fills the
            // row it keeps the room of a short word, and the title elides, so that it never stands one letter a line.
            Label {
                id: subtitleLabel
                objectName: "subtitle"
                kind: "quiet"
                wrap: Theme.portrait
                leftPadding: 8
                Layout.preferredWidth: 1
                Layout.minimumWidth: Theme.portrait ? Math.min(Math.ceil(implicitWidth), 3 * Theme.touch) : 0
            }
        }

        RowLayout {
            id: actionRow
            Layout.row: Theme.portrait ? (page.actionsOnTop ? 1 : 2) : page.actionsBelow ? 2 : 0
            Layout.column: Theme.portrait || page.actionsBelow ? 0 : 1
            Layout.columnSpan: !Theme.portrait && page.actionsBelow ? 2 : 1
            Layout.fillHeight: false
            Layout.fillWidth: Theme.portrait
            Layout.alignment: Qt.AlignRight
            // Actions that are all hidden take no room. Out of sight every child is hidden, but the row still lays
            // them out, and a zero height would fight their own until the layout gave up.
            Layout.maximumHeight: visibleChildren.length > 0 || !page.visible ? Number.POSITIVE_INFINITY : 0
            visible: children.length > 0
            spacing: 8
        }

        ColumnLayout {
            id: column
            Layout.row: page.actionsOnTop ? 2 : 1
            Layout.column: 0
            Layout.columnSpan: Theme.portrait || (!actionRow.visible && !page.actionsBelow) ? 1 : 2
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap
        }
    }
}
