import QtQuick
import QtQuick.Layouts
import "../../kit"

// The two clubs in their colours on either side of the score and the clock, under a strip with the occasion.
Rectangle {
    id: board
    property color homeColour: Theme.line
    property color awayColour: Theme.line
    property color homeTrim
    property color awayTrim
    property string clock
    // The clock is running.
    property bool live: false
    // Leaves out the strip, where room is short.
    property bool compact: false
    property bool shootOut: false
    property var homeKicks: []
    property var awayKicks: []

    // The livelier of a kit's colours, dark enough for light text.
    function shade(shirt, trim) {
        const colour = shirt.hsvSaturation < 0.15 && trim.hsvSaturation >= 0.15 ? trim : shirt
        return Qt.darker(colour, Math.max(1, (0.299 * colour.r + 0.587 * colour.g + 0.114 * colour.b) / 0.32))
    }

    Layout.fillWidth: true
    // Grows where a long list of scorers needs more lines than the crest and the name leave room for.
    implicitHeight: strip.height + Math.max(!Theme.portrait ? 88 : compact ? 76 : 112, homeSide.needs, awaySide.needs)
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: board.shade(board.homeColour, board.homeTrim) }
        GradientStop { position: 0.45; color: Theme.card }
        GradientStop { position: 0.55; color: Theme.card }
        GradientStop { position: 1; color: board.shade(board.awayColour, board.awayTrim) }
    }

    component Side: Item {
        id: side
        property bool atHome
        readonly property var kicks: atHome ? board.homeKicks : board.awayKicks
        readonly property real needs: sideGrid.implicitHeight + 3 + 8

        y: strip.height
        width: (board.width - plate.width) / 2
        height: board.height - y - 3

        Rectangle { anchors.top: parent.bottom; width: parent.width; height: 3; color: side.atHome ? board.homeColour : board.awayColour }
        GridLayout {
            id: sideGrid
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.portrait ? 6 : 20 }
            layoutDirection: side.atHome ? Qt.RightToLeft : Qt.LeftToRight
            columns: Theme.portrait ? 1 : 2
            columnSpacing: Theme.padding
            rowSpacing: 2

            Art { objectName: "crest"; size: !Theme.portrait ? 64 : board.compact ? 38 : 48; Layout.alignment: Qt.AlignCenter }
            ColumnLayout {
                spacing: 2

                Label {
                    id: name
                    objectName: "name"
                    kind: Theme.portrait ? "strong" : "title"
                    align: Theme.portrait ? "centre" : side.atHome ? "right" : "left"
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.tinyText
                }
                Label {
                    objectName: "scorers"
                    visible: text !== "" && !board.shootOut && !(Theme.portrait && board.compact)
                    kind: "quiet"
                    tone: "normal"
                    opacity: 0.85
                    align: name.align
                    font.pixelSize: Theme.tinyText + (Theme.portrait ? 0 : 2)
                    // Every scorer whole, on as many lines as it takes; a name longer than the column breaks inside.
                    wrap: true
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    lineHeight: 1
                }
                Row {
                    visible: board.shootOut
                    Layout.alignment: Theme.portrait ? Qt.AlignHCenter : side.atHome ? Qt.AlignRight : Qt.AlignLeft
                    spacing: 3

                    Repeater {
                        model: 5
                        Rectangle {
                            readonly property bool taken: index < side.kicks.length
                            width: 20; height: 20; radius: 10
                            color: !taken ? Theme.dim : side.kicks[index] ? Theme.good : Theme.bad
                            Icon { anchors.centerIn: parent; visible: parent.taken; text: side.kicks[index] ? "check" : "close"; size: 16; color: Theme.page }
                        }
                    }
                }
            }
        }
    }

    component Score: Label {
        id: score
        property bool known: false
        width: (plate.width - 36) / 2
        height: parent.height
        kind: "figure"
        font.pixelSize: height * 0.85
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.tinyText
        onTextChanged: {
            if (board.live && known)
                flash.restart()
            known = true
        }

        ParallelAnimation {
            id: flash
            NumberAnimation { target: score; property: "scale"; from: 1.7; to: 1; duration: 4 * Theme.motion; easing.type: Easing.OutBack }
            ColorAnimation { target: score; property: "color"; from: Theme.good; to: Theme.text; duration: 10 * Theme.motion }
        }
    }

    Rectangle {
        id: strip
        width: parent.width
        height: visible ? 28 : 0
        visible: !board.compact
        color: Theme.navigation

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: 6

            Art { objectName: "badge"; size: 20 }
            // The occasion is read whole, a little smaller if it must; the ground gives way to it.
            Label {
                objectName: "occasion"
                kind: Theme.portrait ? "quiet" : "heading"
                tone: "normal"
                fill: false
                shrink: true
                Layout.maximumWidth: strip.width - 2 * Theme.gap - 26
            }
            Label { objectName: "venue"; kind: "quiet"; align: "right" }
        }
        Label { objectName: "date"; anchors.centerIn: parent; kind: "quiet"; visible: !Theme.portrait }
    }

    Side { id: homeSide; objectName: "home"; atHome: true }
    Side { id: awaySide; objectName: "away"; atHome: false; x: board.width - width }

    Rectangle {
        id: plate
        anchors { top: strip.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Theme.portrait ? 132 : 220
        color: Theme.navigation

        Column {
            anchors.centerIn: parent

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                height: Theme.portrait ? 44 : 52

                Score { objectName: "homeScore"; align: "right" }
                Label { width: 28; height: parent.height; kind: "title"; tone: "quiet"; align: "centre"; text: "–" }
                Score { objectName: "awayScore" }
            }
            Chip {
                objectName: "clock"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(84, implicitWidth)
                height: 24
                text: board.clock
                tone: board.live ? "good" : "normal"
                soft: true
            }
        }
    }
}
