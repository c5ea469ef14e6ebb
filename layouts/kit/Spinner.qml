import QtQuick

// Shows that the game is at work.
Icon {
    text: "sports_soccer"
    tone: "good"
    size: 32

    RotationAnimation on rotation { from: 0; to: 360; duration: 1400; loops: Animation.Infinite; running: visible }
}
