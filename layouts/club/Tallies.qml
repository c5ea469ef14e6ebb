import QtQuick
import QtQuick.Layouts
import "../kit"

// One side of the books. The bar under a line is its share of the season's total.
Card {
    id: card
    property string title
    property string tone
    property string note
    // The figure columns are as wide as the totals, the widest figures of the card, so that no sum is cut.
    property real weekWidth: 100
    property real seasonWidth: 116

    RowLayout {
        Cell { kind: "heading"; text: card.title }
        Cell { span: card.weekWidth; kind: "heading"; align: "right"; text: qsTr("Accounts.LastWeek") }
        Cell { span: card.seasonWidth; kind: "heading"; align: "right"; text: qsTr("Accounts.Season") }
    }
    Rows {
        objectName: "lines"
        spacing: 9
        row: ColumnLayout {
            id: line
            property string caption
            property string week
            property string season
            property real share
            property bool total: false

            spacing: 4

            // A line is as tall in every script: the fonts of Chinese and Korean are drawn taller, and would push
            // the totals below the fold.
            RowLayout {
                Layout.preferredHeight: 19
                Layout.maximumHeight: 19
                Cell { kind: line.total ? "strong" : "body"; text: line.caption }
                Cell {
                    id: week
                    span: card.weekWidth; kind: line.total ? "strong" : "quiet"; align: "right"; text: line.week
                }
                Cell {
                    id: season
                    span: card.seasonWidth; kind: "strong"; align: "right"; text: line.season
                    tone: line.total ? card.tone : "normal"
                }
            }
            Binding { when: line.total; target: card; property: "weekWidth"; value: Math.max(100, Math.ceil(week.implicitWidth)) }
            Binding { when: line.total; target: card; property: "seasonWidth"; value: Math.max(116, Math.ceil(season.implicitWidth)) }
            Meter { visible: !line.total; value: line.share; tone: card.tone; implicitHeight: 3 }
        }
    }
    Label { kind: "quiet"; wrap: true; visible: card.note !== ""; text: card.note; Layout.topMargin: 4 }
}
