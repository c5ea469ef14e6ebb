import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    margin: Theme.gap
    canGoBack: false
    // After the match every page has its Continue at the foot, where the live screen's stood.
    actionsBelow: true
    title: qsTr("LineUp.TodaysResults")
    actions: [
        Button { objectName: "summary"; text: qsTr("LineUp.Statistics") },
        Button { objectName: "continue"; kind: "main"; fill: Theme.portrait; iconName: "arrow_forward" }
    ]

    Label { objectName: "notSaved"; visible: false; kind: "strong"; tone: "bad"; wrap: true; text: qsTr("LineUp.NotSaved") }
    TabBar { id: views; objectName: "views"; visible: Theme.portrait; Layout.topMargin: -8; Layout.bottomMargin: -8 }
    Columns {
        Layout.fillHeight: true

        DayFixtures { visible: !Theme.portrait || views.selected === 0 }
        Card {
            objectName: "tables"
            visible: !Theme.portrait || views.selected === 1
            stretch: true
            spacing: 2

            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gap

                Art { objectName: "leagueBadge"; size: Theme.touch }
                Label { objectName: "leagueName"; kind: "strong" }
                IconButton { objectName: "nextLeague"; iconName: "chevron_right"; filled: true; steps: true }
            }
            TableHeader {
                Cell {}
                Cell { span: 30; kind: "heading"; align: "right"; text: qsTr("LineUp.Played") }
                Cell { span: 36; kind: "heading"; align: "right"; text: qsTr("LineUp.GoalDifference") }
                Cell { span: 36; kind: "heading"; align: "right"; text: qsTr("LineUp.Points") }
            }
            List {
                objectName: "table"
                row: TableRow {
                    id: line
                    property string tone: "normal"
                    tappable: false

                    Rectangle { implicitWidth: 3; implicitHeight: 18; color: line.tone === "normal" ? "transparent" : Theme.tone(line.tone) }
                    Cell { objectName: "rank"; span: 20; kind: "quiet"; align: "right" }
                    Art { objectName: "crest"; size: 22 }
                    Cell { objectName: "name"; kind: line.mine ? "strong" : "body" }
                    Cell { objectName: "played"; span: 30; kind: "quiet"; align: "right" }
                    Cell { objectName: "goalDifference"; span: 36; kind: "quiet"; align: "right" }
                    Cell { objectName: "points"; span: 36; kind: "strong"; align: "right" }
                }
            }
        }
    }
    NewsTicker { objectName: "news" }
}
