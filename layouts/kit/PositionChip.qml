import QtQuick

// A player's position, tinted in the colour of his line of the team: the one look of a position on every screen.
Chip {
    soft: true
    implicitWidth: 46
    // Tinted, yet solid, so that it reads the same on a card, a portrait or the grass.
    color: Qt.tint(Theme.card, Theme.faded(Theme.tone(tone), 0.2))
}
