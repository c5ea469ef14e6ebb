import QtQuick
import QtQuick.Layouts
import "../kit"

// A club's crest, name, league and kit on its own colour; see ClubBanner.
Rectangle {
    id: banner
    property color colour: Theme.line
    default property alias extras: row.data

    Layout.fillWidth: true
    implicitHeight: 96
    radius: Theme.radius
    border.color: Theme.line
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Qt.tint(Theme.card, Theme.faded(banner.colour, banner.colour.hslLightness > 0.6 ? 0.25 : 0.55)) }
        GradientStop { position: 0.8; color: Theme.card }
    }

    RowLayout {
        id: row
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.portrait ? 8 : Theme.gap
        Art { objectName: "crest"; size: Theme.portrait ? 56 : 72 }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: 4
            Label { objectName: "name"; kind: Theme.portrait ? "speech" : "title"; font.weight: Font.Bold; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 13 }
            RowLayout {
                Art { objectName: "flag"; implicitWidth: 24; implicitHeight: 16 }
                Label { objectName: "league"; kind: "quiet"; tone: "normal" }
            }
        }
        Art { objectName: "kit"; implicitWidth: 48; implicitHeight: 72 }
    }
}
