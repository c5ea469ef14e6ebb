import QtQuick
import QtQuick.Layouts
import "../kit"

// See InvestorTiles.
Rows {
    Layout.fillHeight: true
    columns: Theme.portrait ? 1 : 3
    spacing: Theme.gap
    row: Tile {
        id: tile
        property string iconName
        property string about
        property string fans
        property bool raisesCap
        // The rise of the wage cap, for an investor who brings one.
        property string price
        property string coins
        property string lock

        stretch: true
        opacity: enabled || !parent || !parent.enabled ? 1 : 0.55

        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap
            Emblem { size: Theme.portrait ? 44 : 64; iconName: tile.lock ? "lock" : tile.iconName; tone: tile.raisesCap ? "caution" : "info" }
            Label { kind: Theme.portrait ? "strong" : "title"; wrap: true; text: tile.text }
        }
        Label { kind: Theme.portrait ? "body" : "speech"; wrap: true; text: tile.about }
        Label { kind: "quiet"; wrap: true; text: tile.lock; visible: text !== "" }
        Spacer {}
        RowLayout {
            Layout.fillHeight: false
            Chip { soft: true; tone: "info"; text: tile.fans }
            Chip { soft: true; tone: "caution"; text: tile.price; visible: tile.raisesCap }
            Spacer {}
            Art { picture: "coin"; size: 20 }
            Label { kind: "strong"; fill: false; text: tile.coins }
        }
    }
}
