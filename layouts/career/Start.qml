import QtQuick
import QtQuick.Layouts
import "../kit"

Centred {
    contentWidth: 980
    glazed: false

    // Bare text on the backdrop, not a card: nothing here is to be tapped, and a framed tile would look as if it were.
    component Promise: Card {
        property alias iconName: symbol.text
        property string term
        Layout.fillHeight: true
        color: "transparent"
        border.width: 0
        GridLayout {
            columns: Theme.portrait ? 2 : 1
            columnSpacing: Theme.padding
            Icon { id: symbol; size: 44; tone: "good"; Layout.rowSpan: Theme.portrait ? 2 : 1 }
            Label { kind: "speech"; font.weight: Font.Bold; text: qsTr(term) }
            Label { tone: "quiet"; wrap: true; text: qsTr(term + "About") }
        }
    }

    Label { kind: "figure"; align: "centre"; wrap: true; text: qsTr("Start.Title") }
    Label { tone: "quiet"; align: "centre"; wrap: true; text: qsTr("Start.About"); Layout.bottomMargin: Theme.gap }
    // The ways a career can go, not a choice to make before it begins.
    Label { kind: "heading"; align: "centre"; text: qsTr("Start.Ways") }
    Columns {
        Promise { iconName: "work"; term: "Start.Director" }
        Promise { iconName: "account_balance"; term: "Start.Chairman" }
        Promise { iconName: "sports"; term: "Start.Manager" }
    }
    Label { tone: "quiet"; align: "centre"; wrap: true; text: qsTr("Start.Paths"); Layout.topMargin: Theme.gap }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.gap
        spacing: 8
        Button { objectName: "back"; text: qsTr("Back") }
        Button { objectName: "start"; kind: "main"; fill: Theme.portrait; text: qsTr("Start.Begin"); iconName: "arrow_forward" }
    }
}
