pragma Singleton
import QtQuick

// Every colour, size and duration of the game's look.
QtObject {
    readonly property color page: "#0B1220"
    readonly property color navigation: "#101929"
    readonly property color card: "#151F32"
    readonly property color inset: "#101929"
    readonly property color line: "#22304A"
    readonly property color text: "#EEF2F8"
    readonly property color quiet: "#93A1B8"
    readonly property color good: "#34D399"
    readonly property color caution: "#FBBF24"
    readonly property color poor: "#FB923C"
    readonly property color bad: "#F87171"
    readonly property color info: "#60A5FA"
    // The best ratings: a deeper green than good.
    readonly property color excellent: "#059669"
    readonly property color dim: "#B3060A12"
    readonly property color grass: "#1F6B41"
    readonly property color paper: "#F1ECE0"

    readonly property int padding: 16
    readonly property int gap: 12
    readonly property int radius: 12
    readonly property int touch: 44
    // For what is written on a marker: the smallest size that the look allows.
    readonly property int tinyText: 12
    readonly property int motion: 160

    readonly property bool portrait: Stage.portrait

    // Set through Root.qml.
    property color club: line
    property color clubTrim: text
    property Item root: null

    function tone(name) {
        // A switch, since a table of names would be made afresh, and thrown away, by every text that asks.
        switch (name) {
        case "quiet": return quiet
        case "good": return good
        case "caution": return caution
        case "poor": return poor
        case "bad": return bad
        case "info": return info
        case "excellent": return excellent
        }
        return text
    }

    // The tone of a share from 0 to 1, where more is better.
    function toneOf(share) {
        return share >= 0.7 ? "good" : share >= 0.5 ? "caution" : share >= 0.4 ? "poor" : "bad"
    }

    // Light or dark, whichever reads on the colour.
    function readableOn(colour) {
        return 0.299 * colour.r + 0.587 * colour.g + 0.114 * colour.b > 0.55 ? page : text
    }

    function faded(colour, alpha) {
        return Qt.rgba(colour.r, colour.g, colour.b, alpha)
    }

    // The club's first colour, darkened until light text reads on it.
    readonly property color clubShade: {
        const colour = club.hslSaturation < 0.15 && clubTrim.hslSaturation >= 0.15 ? clubTrim : club
        const brightness = 0.299 * colour.r + 0.587 * colour.g + 0.114 * colour.b
        return Qt.darker(colour, Math.max(1, brightness / 0.3))
    }
}
