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
        topPadding: Theme.portrait ? 8 : 12
        spacing: 4
        implicitHeight: Theme.portrait ? 64 : 88
        Art { objectName: "flag"; Layout.alignment: Qt.AlignHCenter; implicitHeight: Theme.portrait ? 28 : 40; implicitWidth: 1.5 * implicitHeight }
        Label { objectName: "name"; kind: "quiet"; tone: "normal"; align: "centre"; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10 }
    }
}
