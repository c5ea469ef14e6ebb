import QtQuick
import QtQuick.Layouts

// The news bar; see the class of the same name. It moves only when the line changes, so that an idle screen rests.
RowLayout {
    id: ticker

    // The lines in view, the newest arrival last.
    property var lines: []

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gap
    onLinesChanged: if (visible && inView()) arrival.restart()

    // Whether any of the bar shows through every clipping view around it. A bar scrolled out of sight takes its new line
    // without the arrival, which would redraw the window for frames in which the player sees nothing move.
    function inView() {
        for (let view = parent; view; view = view.parent) {
            if (!view.clip)
                continue
            const area = mapToItem(view, 0, 0, width, height)
            if (area.x >= view.width || area.y >= view.height || area.x + area.width <= 0 || area.y + area.height <= 0)
                return false
        }
        return true
    }

    // The newest lines that fit whole: a line cut at the edge hides whose news it is. One line alone may still elide.
    function wholeLines(room) {
        const gap = "     ·     "
        let shown = ticker.lines[ticker.lines.length - 1]
        for (let i = ticker.lines.length - 2; i >= 0; --i) {
            const longer = ticker.lines[i] + gap + shown
            if (metrics.advanceWidth(longer) > room)
                break
            shown = longer
        }
        return shown
    }

    FontMetrics { id: metrics; font: label.font }
    Chip { text: qsTr("Hub.News"); tone: "caution" }
    Label {
        id: label
        Layout.preferredWidth: 1
        Layout.preferredHeight: Theme.portrait ? 36 : 26
        kind: "quiet"
        wrapMode: Theme.portrait ? Text.WordWrap : Text.NoWrap
        fontSizeMode: Text.FixedSize
        maximumLineCount: 2
        text: ticker.lines.length === 0 ? qsTr("Hub.NoNews") : Theme.portrait ? ticker.lines[0] : ticker.wholeLines(width)
        transform: Translate { id: shift }
    }

    ParallelAnimation {
        id: arrival
        NumberAnimation { target: shift; property: "x"; from: 32; to: 0; duration: Theme.motion; easing.type: Easing.OutCubic }
        NumberAnimation { target: label; property: "opacity"; from: 0; to: 1; duration: Theme.motion }
    }
}
