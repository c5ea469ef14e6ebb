import QtQuick
import QtQuick.Layouts
import "../kit"

// One of the two places for a career.
Card {
    id: slot
    property bool taken: false
    // Whether its button is the screen's main action.
    property bool first: false

    Layout.fillHeight: true
    spacing: Theme.gap

    RowLayout {
        spacing: Theme.gap
        Layout.minimumHeight: 68
        Rectangle {
            implicitWidth: 60
            implicitHeight: 60
            radius: 30
            color: slot.taken ? Theme.faded(Theme.good, 0.16) : Theme.inset
            Icon { anchors.centerIn: parent; visible: crest.picture === ""; size: 32; text: slot.taken ? "shield" : "add"; tone: slot.taken ? "good" : "quiet" }
            // The crest of the club the career is at, once a save has named it.
            Art { id: crest; objectName: "crest"; anchors.centerIn: parent; visible: picture !== ""; size: 44 }
        }
        ColumnLayout {
            spacing: 2
            Label { objectName: "club"; kind: "speech"; font.weight: Font.Bold }
            // On a narrow screen the empty slot's line is set a little smaller rather than lose its end.
            Label { objectName: "gameDate"; tone: slot.taken ? "normal" : "quiet"; shrink: true }
            Label { objectName: "saveDate"; kind: "quiet"; visible: slot.taken }
        }
        IconButton { objectName: "upload"; iconName: "cloud_upload"; filled: true }
    }
    RowLayout {
        spacing: 8
        Button { objectName: "load"; visible: slot.taken; fill: true; kind: slot.first ? "main" : "quiet"; text: qsTr("Slots.Continue"); iconName: "play_arrow" }
        Button { objectName: "newGame"; fill: !slot.taken; kind: slot.first && !slot.taken ? "main" : "quiet"; text: qsTr("Slots.NewCareer") }
        Button { objectName: "quickStart"; kind: "plain"; text: qsTr("Slots.QuickStart") }
    }
}
