import QtQuick
import QtQuick.Layouts
import "../kit"
import "../squad"

// The players that a search has found.
ColumnLayout {
    spacing: 0

    TableHeader {
        visible: !Theme.portrait
        spacing: 8

        Heading { text: qsTr("Market.Player") }
        // The column holds the position's chip over the age.
        Heading { text: qsTr("Squad.Pos") + " · " + qsTr("Squad.Age"); span: 86; align: "centre" }
        Heading { text: qsTr("Market.NationAndStyle"); span: 136 }
        Heading { text: qsTr("Market.Contract"); span: 116 }
        Heading { text: qsTr("Player.Value"); span: 124; align: "right" }
        Heading { text: qsTr("Squad.Rating"); span: 72; leftPadding: 4 }
    }
    List { id: players; objectName: "players"; row: MarketRow {} emptyText: qsTr("Market.NoMatch"); emptyIcon: "person_search" }
    InterestLegend { visible: players.rowCount > 0 }
}
