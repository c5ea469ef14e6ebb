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

    // Where the control of the last tap lay, in the dialog's own coordinates (see TapGuard::KeepAnswersClear), and
    // the tap before it when the two are part of one run.
    property rect keepClearOf
    property rect keepClearOfToo
    // A dialog that asks the player to choose stands its answers clear of that place: a finger that taps a run of
    // pages through at one place, at whatever pace, lands on none of them. Two answers make a choice, and so does one
    // that the dialog's close button could be taken for instead.
    property bool asks: answers.count > 1 || closable && answers.count === 1

    // The answers as the dialog stands centred: the least rectangle round them, and their number. Every control at
    // the foot is an answer, and so is a control of the content that says it is one (`answer: true`).
    readonly property var answers: {
        const area = { x: 0, y: 0, width: 0, height: 0, count: 0 }
        let right = 0, bottom = 0
        const visit = (item, left, top, atFoot) => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible || child.width <= 0 || child.height <= 0)
                    continue
                const x = left + child.x, y = top + child.y
                const foot = atFoot || child === buttonRow
                if (typeof child.clicked !== "function") {
                    // A list is there to be looked through, not answered.
                    if (child.delegate === undefined)
                        visit(child, x, y, foot)
                    continue
                }
                if (!foot && child.answer !== true)
                    continue
                if (area.count === 0) {
                    area.x = x
                    area.y = y
                    right = x + child.width
                    bottom = y + child.height
                }
                area.x = Math.min(area.x, x)
                area.y = Math.min(area.y, y)
                right = Math.max(right, x + child.width)
                bottom = Math.max(bottom, y + child.height)
                ++area.count
            }
        }
        visit(column, (width - frame.width) / 2 + column.x, (height - frame.height) / 2 + column.y, false)
        area.width = right - area.x
        area.height = bottom - area.y
        return area
    }

    // How far the dialog stands above (less than 0) or below its centre: it rises or sinks by as little as takes every
    // answer a gap clear of the last tap, and of the tap before it where it can, and keeps the dialog a gap inside
    // the window. Where neither way fits, the gaps give way; a dialog that cannot clear the last tap at all stays put.
    readonly property real clearance: {
        const area = answers, margin = Theme.gap
        const real = tap => tap.width > 0 && tap.height > 0
        if (!asks || area.count === 0 || !real(keepClearOf))
            return 0
        // Half a pixel for the rounding of a way that stands the answers exactly a gap from a tap.
        const clear = (tap, way) => area.x >= tap.x + tap.width + margin || area.x + area.width + margin <= tap.x
                || area.y + way >= tap.y + tap.height + margin - 0.5 || area.y + way + area.height + margin <= tap.y + 0.5
        const taps = real(keepClearOfToo) ? [keepClearOf, keepClearOfToo] : [keepClearOf]
        if (taps.every(tap => clear(tap, 0)))
            return 0
        const edge = Math.max(0, (height - frame.height) / 2)
        const room = Math.max(0, edge - Theme.gap)
        // Every way that stands the answers just above or just below a tap, the shortest first; rising is tried first
        // where two ways are as long.
        for (const count of taps.length > 1 ? [2, 1] : [1]) {
            const these = taps.slice(0, count)
            let ways = []
            for (const tap of these)
                ways.push(tap.y - margin - area.height - area.y, tap.y + tap.height + margin - area.y)
            ways.sort((a, b) => Math.abs(a) - Math.abs(b) || a - b)
            for (const way of ways) {
                if (Math.abs(way) <= room && these.every(tap => clear(tap, way)))
                    return way
            }
        }
        // Neither way fits: the gaps give way to the window's edge, as far as the last tap is concerned.
        const tap = keepClearOf
        if (clear(tap, 0))
            return 0
        const up = area.y + area.height - tap.y
        const down = tap.y + tap.height - area.y
        const order = up <= down ? [-up, down] : [down, -up]
        for (const way of order) {
            if (Math.abs(way) < edge)
                return Math.sign(way) * Math.min(Math.abs(way) + margin, edge)
        }
        return 0
    }

    // A dialog that has just come in may lay its content out over a few frames, and is put in its place at once;
    // one that has been up for a moment and changes what it asks glides to its new place.
    property real shownFor: 0
    onVisibleChanged: {
        shownFor = 0
        pinnedFoot = -1
        if (visible)
            settling.restart()
    }

    // Talks, whose words change with every answer while the same buttons stay: once the dialog has settled, its
    // foot stays where it stood and a longer or shorter reply moves only its top, so that the next tap finds the
    // button where the last one did.
    property bool keepsItsFoot: false
    // Where the foot was pinned, from the dialog's top; below 0 while it is not.
    property real pinnedFoot: -1
    onShownForChanged: {
        if (keepsItsFoot && shownFor >= 1 && pinnedFoot < 0)
            pinnedFoot = (height + frame.height) / 2 + clearance
    }
    onHeightChanged: pinnedFoot = -1
    NumberAnimation { id: settling; target: dialog; property: "shownFor"; from: 0; to: 1; duration: 300 }

    Rectangle {
        id: frame
        anchors.centerIn: parent
        anchors.verticalCenterOffset: dialog.pinnedFoot < 0
            ? dialog.clearance
            : Math.max(dialog.pinnedFoot - (dialog.height + height) / 2, Theme.gap + (height - dialog.height) / 2)
        width: Math.min(dialog.dialogWidth, parent.width - 2 * Theme.gap)
        height: Math.min(dialog.tall ? parent.height : column.implicitHeight + 2 * Theme.padding, parent.height - 2 * Theme.gap)
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.line

        Behavior on anchors.verticalCenterOffset {
            enabled: dialog.shownFor >= 1 && dialog.pinnedFoot < 0
            NumberAnimation { duration: Theme.motion; easing.type: Easing.OutCubic }
        }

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
