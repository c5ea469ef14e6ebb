import QtQuick
import QtQuick.Layouts
import "../kit"

// How hard a job is, out of five.
Row {
    id: stars
    property int lit: 0
    property int size: 16

    Repeater {
        model: 5
        Icon { size: stars.size; text: index < stars.lit ? "star" : "star_border"; tone: index < stars.lit ? "caution" : "quiet" }
    }
}
