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
        ColumnLayout {
            spacing: 0
            Label { objectName: "name"; kind: "strong" }
            Label { objectName: "club"; kind: "quiet" }
        }
        Position {}
        Rating {}
    }
}
