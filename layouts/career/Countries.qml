import QtQuick
import QtQuick.Layouts
import "../kit"

// The countries with leagues; see CountryPicker.
Rows {
    columns: Theme.portrait ? 4 : 5
    spacing: Theme.portrait ? 6 : 8
    row: Tile {
        inset: true
        padding: Theme.portrait ? 4 : 12
        topPadding: Theme.portrait ? 8 : 24
        spacing: Theme.portrait ? 4 : Theme.gap
        implicitHeight: Theme.portrait ? 64 : 136
        Art { objectName: "flag"; Layout.alignment: Qt.AlignHCenter; implicitHeight: Theme.portrait ? 28 : 60; implicitWidth: 1.5 * implicitHeight }
        Label { objectName: "name"; kind: Theme.portrait ? "quiet" : "strong"; tone: "normal"; align: "centre"; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10 }
    }
}
