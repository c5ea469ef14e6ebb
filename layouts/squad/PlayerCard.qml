import QtQuick
import QtQuick.Layouts
import "../kit"

// A player among Cards; see PlayerInfoEntry.
Tile {
    id: card

    // A name too long for one line takes two, and the cards of the flow all make room for two so that its lines stay
    // alike.
    readonly property bool longName: nameMetrics.advanceWidth > width - 2 * padding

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
    Label {
        id: name
        objectName: "name"
        kind: "strong"
        wrap: card.parent?.twoLineNames ?? false
        wrapMode: wrap ? Text.WrapAtWordBoundaryOrAnywhere : Text.NoWrap
        maximumLineCount: 2
        lineHeight: 1
        Layout.preferredHeight: wrap ? 2 * nameLine.height : -1

        TextMetrics { id: nameMetrics; font: name.font; text: name.text }
        FontMetrics { id: nameLine; font: name.font }
    }
    Meter { objectName: "fitness" }
    RowLayout {
        Label { objectName: "weeklyWage"; kind: "quiet" }
        Icon { text: "event"; size: 14; tone: "quiet" }
        Label { objectName: "expiry"; kind: "quiet"; fill: false }
    }
}
