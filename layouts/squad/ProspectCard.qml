import QtQuick
import QtQuick.Layouts
import "../kit"

// A young player among Cards; see ProspectListEntry.
Tile {
    width: parent?.cell ?? 160
    inset: true
    padding: 8

    RowLayout {
        spacing: 8

        Portrait { objectName: "avatar"; size: 48 }
        ColumnLayout {
            spacing: 2
            Label { objectName: "name"; kind: "strong" }
            RowLayout { Position {} Rating {} }
        }
    }
}
