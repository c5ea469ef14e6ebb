import QtQuick
import QtQuick.Layouts
import "../kit"

// A club's line in a table, or as a `header` the captions above such lines. See LeagueEntry.
TableRow {
    id: line

    property bool header
    property bool brief: Theme.portrait
    property bool showsClimb: true
    // False while nothing has been played: there is no place yet, nor any move from one.
    property bool ranked: true
    property string tone: "normal"
    property int climb

    component Figure: Tally {
        property string caption

        span: Theme.portrait ? 28 : 30
        kind: line.header ? "heading" : "quiet"
        text: line.header ? caption : ""
    }

    tappable: !header
    implicitHeight: header ? 26 : Theme.touch
    spacing: Theme.portrait ? 4 : 8

    Rectangle { visible: !line.header; implicitWidth: 3; implicitHeight: 20; color: line.tone === "normal" ? "transparent" : Theme.tone(line.tone) }
    Cell { objectName: "rank"; visible: !line.header; span: 20; kind: "quiet"; align: "right" }
    Icon {
        visible: !line.header && line.showsClimb
        opacity: line.ranked ? 1 : 0
        size: 16
        text: line.climb > 0 ? "arrow_upward" : line.climb < 0 ? "arrow_downward" : "remove"
        tone: line.climb > 0 ? "good" : line.climb < 0 ? "bad" : "quiet"
    }
    Art { objectName: "crest"; visible: !line.header; size: 26 }
    Cell { objectName: "name"; kind: line.header ? "heading" : line.mine ? "strong" : "body"; text: line.text }
    Figure { objectName: "played"; caption: qsTr("LineUp.Played") }
    Figure { objectName: "won"; caption: qsTr("WonShort"); visible: !line.brief }
    Figure { objectName: "drawn"; caption: qsTr("DrawnShort"); visible: !line.brief }
    Figure { objectName: "lost"; caption: qsTr("LostShort"); visible: !line.brief }
    Figure { objectName: "for"; caption: qsTr("Tables.For"); visible: !line.brief }
    Figure { objectName: "against"; caption: qsTr("Tables.Against"); visible: !line.brief }
    Figure { objectName: "difference"; caption: qsTr("LineUp.GoalDifference") }
    Figure { objectName: "points"; caption: qsTr("LineUp.Points"); span: 34; kind: line.header ? "heading" : "strong" }
}
