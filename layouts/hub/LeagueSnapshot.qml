import QtQuick
import QtQuick.Layouts
import "../kit"

// The top of a league table; see LeagueSnapshotPanel.
Tile {
    id: table

    // How many clubs it has room for.
    property int places: 5
    property bool compact: false
    // Before the first league game the table is no more than the clubs in order of name.
    property bool started: true

    spacing: 0
    padding: Theme.gap

    TableHeader {
        ruled: false
        spacing: 4
        Cell { objectName: "league"; kind: "heading" }
        Cell { kind: "heading"; text: qsTr("P"); span: 22; align: "right" }
        Cell { kind: "heading"; text: qsTr("Hub.GoalDifference"); span: 32; align: "right"; visible: !table.compact }
        Cell { kind: "heading"; text: qsTr("Hub.Points"); span: 32; align: "right" }
    }
    Rows {
        objectName: "rows"
        Layout.fillHeight: table.stretch
        // A short league leaves room below its last club, not around it.
        Layout.alignment: Qt.AlignTop
        row: TableRow {
            id: line

            // Promotion, a play-off or relegation; "normal" for none.
            property string tone: "normal"

            Layout.fillHeight: true
            Layout.maximumHeight: 48
            implicitHeight: 32
            tappable: false
            ruled: false
            // Narrow figures and gaps leave the name the rest of the row, so that a long one fits whole.
            spacing: 4

            Rectangle { implicitWidth: 3; implicitHeight: 18; color: Theme.tone(line.tone); opacity: line.tone === "normal" ? 0 : 1 }
            Cell { objectName: "place"; kind: "quiet"; span: 18; align: "right" }
            Art { objectName: "badge"; size: 22 }
            Cell { objectName: "name"; kind: line.mine ? "strong" : "body" }
            Cell { objectName: "played"; kind: "quiet"; span: 22; align: "right" }
            Cell { objectName: "difference"; kind: "quiet"; span: 32; align: "right"; visible: !table.compact }
            Cell { objectName: "points"; kind: "strong"; span: 32; align: "right" }
        }
    }
    Label {
        objectName: "note"
        visible: !table.started
        Layout.topMargin: 6
        kind: "quiet"
        wrap: true
        text: qsTr("Hub.TableNotStarted")
    }
}
