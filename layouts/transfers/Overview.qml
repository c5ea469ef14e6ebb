import QtQuick
import QtQuick.Layouts
import "../kit"
import "../squad"

// See TransferMarketMain_Panel.
Page {
    title: qsTr("Market.Transfers")
    actions: [
        Button { objectName: "rules"; fill: Theme.portrait; text: qsTr("Market.Rules") },
        Button { objectName: "market"; kind: "main"; fill: Theme.portrait; iconName: "search"; text: qsTr("Market.Browse") }
    ]

    Columns {
        Card {
            Layout.fillHeight: !Theme.portrait
            spacing: 2

            Label { objectName: "window"; kind: "title" }
            Label { objectName: "windowDate"; kind: "quiet"; wrap: true }
            RowLayout {
                Layout.topMargin: 6

                Button { objectName: "listed"; fill: true; text: qsTr("Market.Listed") }
                Button { objectName: "free"; fill: true; text: qsTr("FreeAgents") }
                Button { objectName: "scouts"; fill: true; text: qsTr("Market.Scouts") }
            }
        }
        Card {
            Layout.fillHeight: !Theme.portrait

            GridLayout {
                columns: 2

                Figure { objectName: "funds"; property bool overspent: false; property bool allowed: false; caption: qsTr(overspent ? (allowed ? "Budget.FundsOverAllowed" : "Budget.FundsOverspent") : "Market.Funds"); kind: Theme.portrait ? "strong" : "title" }
                Figure { objectName: "wages"; property bool overspent: false; property bool allowed: false; caption: qsTr(overspent ? (allowed ? "Budget.WagesOverAllowed" : "Budget.WagesOverspent") : "Market.Wages"); kind: Theme.portrait ? "strong" : "title" }
                Figure { objectName: "paid"; caption: qsTr("Market.Paid"); kind: Theme.portrait ? "strong" : "title" }
                Figure { objectName: "received"; caption: qsTr("Market.Received"); kind: Theme.portrait ? "strong" : "title" }
            }
            Label { objectName: "reinvestment"; kind: "quiet"; wrap: true; Layout.fillWidth: true }
        }
    }
    Card {
        heading: qsTr("Market.Completed")
        stretch: true

        List {
            objectName: "moves"
            implicitHeight: 80
            emptyText: qsTr("Market.NoMoves")
            emptyIcon: "swap_horiz"
            row: TableRow {
                Portrait { objectName: "avatar"; visible: !Theme.portrait }
                ColumnLayout {
                    Layout.preferredWidth: 1
                    spacing: 0
                    Label { objectName: "name"; kind: "strong" }
                    Label { objectName: "role"; kind: "quiet" }
                }
                Cell { objectName: "nation"; span: 110; visible: !Theme.portrait }
                Cell { objectName: "age"; span: 84; visible: !Theme.portrait }
                Rating {}
                Cell { objectName: "from"; span: 170; align: "right"; visible: !Theme.portrait }
                Art { objectName: "fromBadge"; size: 24 }
                Icon { text: "arrow_forward"; size: 16; tone: "quiet"; Layout.margins: -6 }
                Art { objectName: "toBadge"; size: 24 }
                Cell { objectName: "to"; span: 170; visible: !Theme.portrait }
                TwoLines { upper: "fee"; lower: "date"; span: 96; align: "right"; shrink: true }
            }
        }
    }
}
