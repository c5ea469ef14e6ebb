import QtQuick
import QtQuick.Layouts
import "../kit"

// One side of the books. The bar under a line is its share of the season's total.
Card {
    id: card
    property string title
    property string tone

    RowLayout {
        Cell { kind: "heading"; text: card.title }
        Cell { span: 100; kind: "heading"; align: "right"; text: qsTr("Accounts.LastWeek") }
        Cell { span: 116; kind: "heading"; align: "right"; text: qsTr("Accounts.Season") }
    }
    Rows {
        objectName: "lines"
        spacing: Theme.portrait ? 9 : 14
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
                Cell { span: 100; kind: line.total ? "strong" : "quiet"; align: "right"; text: line.week }
                Cell { span: 116; kind: "strong"; align: "right"; text: line.season; tone: line.total ? card.tone : "normal" }
            }
            Meter { visible: !line.total; value: line.share; tone: card.tone; implicitHeight: 3 }
        }
    }
}
