import QtQuick
import QtQuick.Layouts
import "../kit"

// A player among Cards; see PlayerInfoEntry.
Tile {
    width: parent?.cell ?? 170
    inset: true
    padding: 10
    spacing: 6

    RowLayout {
        spacing: 8

        Portrait { objectName: "avatar"; size: 52 }
        ColumnLayout {
            spacing: 4
            RowLayout { Position {} Spacer {} Rating {} }
            RowLayout { Marks { size: 16 } Spacer {} Mood { objectName: "morale"; size: 20; Layout.rightMargin: -6 } }
        }
    }
    Label { objectName: "name"; kind: "strong" }
    Meter { objectName: "fitness" }
    RowLayout {
        Label { objectName: "wage"; kind: "quiet" }
        Icon { text: "event"; size: 14; tone: "quiet" }
        Label { objectName: "expiry"; kind: "quiet"; fill: false }
    }
}
