import QtQuick
import QtQuick.Layouts
import "../kit"

// See SkillsCard. The paler part of a bar is what he may still gain.
Card {
    id: card

    property bool potentialKnown

    padding: Theme.gap
    spacing: 4

    RowLayout {
        Label { kind: "heading"; text: qsTr("Player.Skills") }
        Chip { objectName: "growth"; soft: true }
    }
    Rows {
        objectName: "rows"
        spacing: 3
        row: RowLayout {
            property alias caption: label.text
            property int skill
            property int reach

            spacing: 8
            Cell { id: label; kind: "quiet"; span: 82 }
            Meter {
                value: skill / 100
                tone: chip.tone
                Rectangle { width: parent.width * Math.min(1, reach / 100); height: parent.height; radius: parent.radius; color: Theme.faded(Theme.tone(chip.tone), 0.3) }
            }
            Rating { id: chip; implicitHeight: 22 }
            Cell { visible: card.potentialKnown; kind: "quiet"; span: 22; align: "right"; text: reach }
        }
    }
    RowLayout {
        visible: card.potentialKnown
        Label { kind: "strong"; text: qsTr("Player.Potential") }
        Rating { objectName: "potential" }
    }
}
