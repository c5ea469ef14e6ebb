import QtQuick
import QtQuick.Layouts
import "../kit"

// See InvestorTiles.
Rows {
    columns: Theme.portrait ? 1 : 3
    spacing: Theme.gap
    row: Tile {
        id: tile
        property string iconName
        property string about
        property string fans
        property bool raisesCap
        property string coins
        property string price
        property string lock

        Layout.fillHeight: true
        opacity: enabled || !parent || !parent.enabled ? 1 : 0.55

        RowLayout {
            spacing: Theme.gap
            Emblem { iconName: tile.lock ? "lock" : tile.iconName; tone: tile.raisesCap ? "caution" : "info" }
            Label { kind: "strong"; wrap: true; text: tile.text }
            RowLayout {
                Layout.fillWidth: false
                Art { picture: "coin"; size: 20 }
                Label { kind: "strong"; fill: false; text: tile.coins }
            }
        }
        Label { kind: "speech"; wrap: true; text: tile.about }
        Label { kind: "quiet"; wrap: true; text: tile.lock; visible: text !== "" }
        Row {
            spacing: 8
            Chip { soft: true; tone: "info"; text: tile.fans }
            Chip { soft: true; tone: "caution"; text: tile.price; visible: tile.raisesCap }
        }
    }
}
