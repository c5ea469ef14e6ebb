import QtQuick
import QtQuick.Layouts
import "../kit"

// See CharacterCard.
Card {
    heading: qsTr("Player.Character")
    padding: Theme.gap
    spacing: 2

    Stat { objectName: "style"; caption: qsTr("Player.Style") }
    Stat { objectName: "personality"; caption: qsTr("Player.Personality") }
    Stat { objectName: "behaviour"; caption: qsTr("Player.Behaviour") }
    Stat { objectName: "mentality"; caption: qsTr("Player.Mentality") }
    Stat { objectName: "workRate"; caption: qsTr("Player.WorkRate") }
}
