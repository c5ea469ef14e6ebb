import QtQuick
import QtQuick.Layouts
import "../kit"

// The days of a month: a calendar in landscape and a list in portrait.
Scroll {
    stretch: true

    Rows {
        objectName: "days"
        Layout.fillHeight: true
        columns: Theme.portrait ? 1 : 7
        spacing: 4
        row: Day {
            property int place

            Layout.row: Theme.portrait ? place : Math.floor(place / 7)
            Layout.column: Theme.portrait ? 0 : place % 7
            Layout.preferredHeight: Theme.portrait ? -1 : 66
        }
    }
}
