import QtQuick
import QtQuick.Layouts
import "../kit"

// See InternationalPlayerMarker.
Tile {
    width: parent?.cell ?? 260
    inset: true
    padding: 8

    RowLayout {
        spacing: 8

        Portrait { objectName: "avatar"; size: 48 }
        // The position stands by the name, so that the club below has the width of the tile.
        ColumnLayout {
            spacing: 2
            RowLayout {
                spacing: 6
                Label { objectName: "name"; kind: "strong"; Layout.maximumWidth: Math.ceil(implicitWidth) }
                Position {}
                Item { Layout.fillWidth: true }
            }
            Label { objectName: "club"; kind: "quiet" }
        }
        Rating {}
    }
}
