import QtQuick
import QtQuick.Layouts
import "../../kit"

MatchPage {
    id: page
    property color homeColour
    property color awayColour
    // 0 the play, 1 the players and, in portrait, 2 the statistics, which in landscape stand beside either.
    property int view: 0
    property bool statsShown: true
    property bool mayChange: true
    // A highlight is playing, or a break is about to begin.
    property bool held: false
    // A break is about to begin. Changes may be asked for while a highlight plays, which ends it.
    property bool breaking: false
    property bool over: false
    property bool eventful: false
    readonly property int shown: Theme.portrait ? view : view % 2

    scoreboard.live: !over

    // In portrait the controls stand two by two, so that each keeps its words.
    actions: GridLayout {
        Layout.fillWidth: true
        columns: Theme.portrait ? 2 : 5
        columnSpacing: 8
        rowSpacing: 8

        Button { objectName: "speed"; enabled: !page.over; visible: !(Theme.portrait && page.over); iconName: Theme.portrait ? "" : "fast_forward"; fill: Theme.portrait; Layout.minimumWidth: Theme.portrait ? 0 : 130 }
        Button { objectName: "highlightMode"; enabled: !page.over; visible: !(Theme.portrait && page.over); fill: Theme.portrait }
        Item { visible: !Theme.portrait; Layout.fillWidth: true }
        Button {
            id: makeChanges
            objectName: "makeChanges"
            visible: page.mayChange && !page.over
            enabled: !page.breaking
            fill: Theme.portrait
            text: qsTr("Live.MakeChanges")
            iconName: Theme.portrait ? "" : "swap_vert"
        }
        Button {
            objectName: "skip"
            enabled: !page.held
            kind: page.over ? "main" : "quiet"
            fill: Theme.portrait
            Layout.columnSpan: Theme.portrait && !makeChanges.visible ? 2 : 1
            text: page.over ? qsTr("Continue") : qsTr("Live.Skip")
            iconName: page.over ? "arrow_forward" : Theme.portrait ? "" : "skip_next"
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.portrait ? 8 : Theme.gap

        GridLayout {
            columns: Theme.portrait ? 1 : 3
            columnSpacing: Theme.gap
            rowSpacing: Theme.portrait ? 8 : 4

            RowLayout {
                Layout.row: 0
                Layout.column: Theme.portrait || page.shown === 1 ? 0 : 1
                Layout.columnSpan: !Theme.portrait && page.shown === 1 ? 2 : 1
                Layout.fillHeight: false
                Layout.topMargin: -6
                Layout.bottomMargin: Theme.portrait ? -6 : 0

                TabBar {
                    objectName: "views"
                    options: [qsTr("Live.Pitch"), qsTr("Live.Players")].concat(Theme.portrait ? [qsTr("Live.Statistics")] : [])
                }
                ToggleChip { objectName: "toggleStats"; visible: !Theme.portrait; checked: true; text: qsTr("Live.Statistics") }
            }
            Play {
                objectName: "play"
                visible: page.shown === 0
                over: page.over
                Layout.row: 1
                Layout.column: Theme.portrait ? 0 : 1
                Layout.fillHeight: !Theme.portrait
                Layout.preferredHeight: Theme.portrait ? page.width * 0.68 : -1
            }
            Players {
                objectName: "players"
                visible: page.shown === 1
                Layout.row: Theme.portrait ? 2 : 1
                Layout.column: 0
                Layout.columnSpan: Theme.portrait ? 1 : 2
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            Card {
                visible: page.shown === 0
                heading: Theme.portrait ? "" : qsTr("Live.Events")
                stretch: true
                padding: Theme.gap
                Layout.row: Theme.portrait ? 3 : 0
                Layout.column: 0
                Layout.rowSpan: Theme.portrait ? 1 : 2
                Layout.fillWidth: Theme.portrait
                Layout.preferredWidth: 264

                Scroll {
                    id: eventsView

                    // Room left below the last event, so that the list can rest on the top of a whole event.
                    property real tail: 0

                    // The newest event is at the foot. The list opens on the first event that starts below the room
                    // the older ones take, rather than on the lower half of one.
                    function showNewest() {
                        const natural = contentHeight - tail
                        const hidden = natural - height
                        if (hidden <= 0.5) {
                            tail = 0
                            contentY = 0
                            return
                        }
                        let top = hidden
                        for (let k = 0; k < events.children.length; ++k) {
                            const entry = events.children[k]
                            if (entry.visible && entry.height > 0 && events.y + entry.y >= hidden - 0.5) {
                                top = events.y + entry.y
                                break
                            }
                        }
                        tail = Math.max(0, top - hidden)
                        contentY = top
                    }

                    visible: page.eventful
                    spacing: 0
                    onContentHeightChanged: Qt.callLater(showNewest)
                    onHeightChanged: Qt.callLater(showNewest)

                    Rows {
                        id: events
                        objectName: "events"
                        spacing: 4
                        row: EventEntry { colour: atHome ? page.homeColour : page.awayColour }
                    }
                    Item { implicitHeight: eventsView.tail }
                }
                EmptyState { visible: !page.eventful; iconName: "timer"; text: page.over ? qsTr("Live.NoEvents") : qsTr("Live.NoEventsYet") }
            }
            Statistics {
                objectName: "statistics"
                visible: Theme.portrait ? page.shown === 2 : page.statsShown
                showsBall: !page.over
                Layout.row: Theme.portrait ? 4 : 0
                Layout.column: Theme.portrait ? 0 : 2
                Layout.rowSpan: Theme.portrait ? 1 : 2
                Layout.fillWidth: Theme.portrait
                Layout.preferredWidth: 290
            }
        }
        CommentaryBox { objectName: "commentary"; over: page.over }
    }
    Item { objectName: "highlights"; anchors { fill: parent; topMargin: Theme.portrait ? -8 : -Theme.gap; leftMargin: -Theme.gap; rightMargin: -Theme.gap } }
}
