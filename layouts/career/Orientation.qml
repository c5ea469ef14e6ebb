import QtQuick
import QtQuick.Layouts
import "../kit"

Centred {
    title: qsTr("Title.Orientation")
    contentWidth: 620

    component Way: Tile {
        id: way
        property bool upright
        Layout.fillHeight: true
        Item {
            Layout.fillWidth: true
            implicitHeight: 128
            Rectangle {
                anchors.centerIn: parent
                width: way.upright ? 68 : 120
                height: way.upright ? 120 : 68
                radius: Theme.radius
                color: Theme.grass
                border { color: Theme.text; width: 3 }
                Icon { anchors.centerIn: parent; text: "sports_soccer"; size: 32 }
            }
        }
        Label { kind: "speech"; font.weight: Font.Bold; align: "centre"; text: qsTr(way.upright ? "Title.Portrait" : "Title.Landscape") }
        Label { kind: "quiet"; align: "centre"; wrap: true; text: qsTr(way.upright ? "Title.PortraitAbout" : "Title.LandscapeAbout") }
    }

    Columns {
        acrossInPortrait: 2
        Way { objectName: "landscape"; upright: false }
        Way { objectName: "portrait"; upright: true }
    }
    Label { align: "centre"; wrap: true; text: qsTr("Title.OrientationLater") }
}
