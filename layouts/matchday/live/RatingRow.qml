import QtQuick
import QtQuick.Layouts
import "../../kit"

// One player's match; see HTPlayerDisplay.
Rectangle {
    id: row
    property string name
    property int shirtNumber
    property string position
    property string positionTone: "quiet"
    property bool star: false
    property int goals: 0
    property bool assisted: false
    property bool booked: false
    property bool sentOff: false
    property bool injured: false
    property bool cameOn: false
    property bool wentOff: false
    // The width of the match rating's column, heading included.
    readonly property int ratingSpan: Theme.portrait ? 76 : 100

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.maximumHeight: Theme.touch
    implicitHeight: 31
    radius: 6
    color: star ? Theme.faded(Theme.caution, 0.14) : "transparent"

    RowLayout {
        anchors { fill: parent; leftMargin: 2; rightMargin: 2 }
        spacing: Theme.portrait ? 5 : 10

        Cell { span: 20; kind: "quiet"; align: "right"; text: row.shirtNumber }
        Portrait { objectName: "portrait"; size: 28 }
        PositionChip { implicitWidth: 40; implicitHeight: 20; text: row.position; tone: row.positionTone }
        // In portrait the marks of his match go under his name, which keeps its whole width.
        GridLayout {
            Layout.fillWidth: true
            columns: Theme.portrait ? 1 : 2
            rowSpacing: 0
            columnSpacing: Theme.portrait ? 5 : 10

            Cell { objectName: "name"; kind: row.star ? "strong" : "body"; shrink: true; text: row.name }
            RowLayout {
                id: marks
                readonly property int scale: Theme.portrait ? 14 : 18
                Layout.fillWidth: false
                visible: row.star || row.goals > 0 || row.assisted || row.booked || row.sentOff || row.injured || row.cameOn || row.wentOff
                spacing: 2

                Icon { visible: row.star; text: "star"; tone: "caution"; size: marks.scale + 2 }
                Repeater { model: row.goals; Art { picture: "ball"; size: marks.scale - 2 } }
                Icon { visible: row.assisted; text: "call_made"; tone: "info"; size: marks.scale }
                Rectangle { visible: row.booked; implicitWidth: marks.scale * 0.6; implicitHeight: marks.scale * 0.85; radius: 2; color: Theme.caution }
                Rectangle { visible: row.sentOff; implicitWidth: marks.scale * 0.6; implicitHeight: marks.scale * 0.85; radius: 2; color: Theme.bad }
                Icon { visible: row.injured; text: "local_hospital"; tone: "bad"; size: marks.scale }
                // A substitute who came on and went off again shows both.
                Icon { objectName: "cameOnMark"; visible: row.cameOn; text: "arrow_upward"; tone: "good"; size: marks.scale }
                Icon { objectName: "wentOffMark"; visible: row.wentOff; text: "arrow_downward"; tone: "bad"; size: marks.scale }
            }
        }
        Label { objectName: "overall"; property bool soft; visible: !Theme.portrait; fill: false; kind: "quiet"; align: "right"; Layout.preferredWidth: 48 }
        Meter { objectName: "fitness"; Layout.fillWidth: false; implicitWidth: Theme.portrait ? 44 : 70 }
        // Centred in a column as wide as its heading, "Match rating".
        Chip {
            objectName: "matchRating"
            Layout.preferredWidth: 40
            Layout.leftMargin: (row.ratingSpan - 40) / 2
            Layout.rightMargin: (row.ratingSpan - 40) / 2
            implicitHeight: 24
        }
    }
}
