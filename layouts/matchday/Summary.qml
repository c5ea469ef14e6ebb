import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    id: summary
    // The colours that the two sides wore; see ShowKitColours.
    property color homeColour: Theme.info
    property color awayColour: Theme.caution

    // A dark shirt would not show on the card.
    function lifted(colour) {
        return Qt.hsla(Math.max(0, colour.hslHue), colour.hslSaturation, Math.max(colour.hslLightness, 0.5), 1)
    }

    title: qsTr("LineUp.Statistics")

    Versus { objectName: "versus"; crestSize: 64 }
    Rows {
        objectName: "figures"
        spacing: Theme.gap
        row: ColumnLayout {
            id: figure
            property real homeFigure
            property real awayFigure
            readonly property real total: Math.max(1, homeFigure + awayFigure)
            spacing: 4

            RowLayout {
                Cell { objectName: "home"; span: 48; kind: "strong" }
                Cell { objectName: "caption"; kind: "quiet"; align: "centre" }
                Cell { objectName: "away"; span: 48; kind: "strong"; align: "right" }
            }
            RowLayout {
                spacing: 4
                Meter { value: figure.homeFigure / figure.total; fill: summary.lifted(summary.homeColour); rotation: 180 }
                Meter { value: figure.awayFigure / figure.total; fill: summary.lifted(summary.awayColour) }
            }
        }
    }
}
