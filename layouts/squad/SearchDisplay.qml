import QtQuick
import QtQuick.Layouts
import "../kit"

// See SearchDisplay.
Card {
    id: card

    // 0 on a search, 1 free for one, 2 nobody in the post.
    property int searchState: 2

    stretch: true
    spacing: 4

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        Portrait { objectName: "avatar"; size: 56 }
        ColumnLayout {
            spacing: 0
            Label { objectName: "role"; kind: "heading" }
            Label { objectName: "name"; kind: "strong" }
        }
        Rating { visible: card.searchState !== 2 }
    }
    ColumnLayout {
        visible: card.searchState === 0
        spacing: 4

        MeterRow { objectName: "progress"; caption: qsTr("Scouting.SearchTime"); tone: "info"; Layout.bottomMargin: 4 }
        GridLayout {
            columns: 2
            rowSpacing: 2

            Figure { objectName: "found"; caption: qsTr("Scouting.PlayersFound") }
            Item { implicitWidth: 1 }
            Figure { objectName: "positions"; caption: qsTr("Scouting.Positions") }
            Figure { objectName: "type"; caption: qsTr("Scouting.Deal") }
            Figure { objectName: "country"; caption: qsTr("Scouting.Country") }
            Figure { objectName: "tier"; caption: qsTr("Scouting.League") }
            Figure { objectName: "age"; caption: qsTr("Player.Age") }
            Figure { objectName: "contract"; caption: qsTr("Scouting.Contract") }
            Figure { objectName: "character"; caption: qsTr("Player.Character") }
            Figure { objectName: "style"; caption: qsTr("Player.Style") }
            Figure { objectName: "wage"; caption: qsTr("Player.Wage") }
            Figure { objectName: "value"; caption: qsTr("Player.Value") }
        }
    }
    EmptyState {
        visible: card.searchState !== 0
        iconName: card.searchState === 1 ? "travel_explore" : "person_add"
        text: card.searchState === 1 ? qsTr("Scouting.Free") : qsTr("Scouting.NobodyInPost")
    }
    RowLayout {
        Layout.fillHeight: false

        Button { objectName: "cancel"; visible: card.searchState === 0; fill: true; kind: "danger"; text: qsTr("Scouting.CallOff") }
        Button { objectName: "finds"; visible: card.searchState === 0; fill: true; text: qsTr("Scouting.SeeFinds") }
        Button { objectName: "newSearch"; visible: card.searchState === 1; fill: true; kind: "main"; text: qsTr("Scouting.NewSearch") }
        Button { objectName: "hire"; visible: card.searchState === 2; fill: true; text: qsTr("Scouting.Hire") }
    }
}
