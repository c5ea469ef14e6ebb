import QtQuick
import QtQuick.Layouts
import "../kit"

// The frame of every scene outside a career's own: the ground at night, the logo and the version.
Item {
    id: frame
    // Dims the ground, for the scenes that pass quickly or have much to show.
    property bool dimmed: false
    // Moves the logo into a bar, which also shows the user once there is one.
    property bool compact: false

    Image {
        anchors.fill: parent
        source: "ground.svg"
        fillMode: Image.PreserveAspectCrop
        sourceSize: Qt.size(1280 * Stage.pixelRatio, 800 * Stage.pixelRatio)
    }
    Rectangle {
        anchors.fill: parent
        visible: frame.dimmed
        gradient: Gradient {
            GradientStop { position: 0.2; color: Theme.page }
            GradientStop { position: 0.62; color: Theme.faded(Theme.page, 0.9) }
            GradientStop { position: 1; color: Theme.faded(Theme.page, 0.55) }
        }
    }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.portrait ? Theme.gap : Theme.padding }
        spacing: 8

        Art {
            visible: !frame.compact
            picture: "logo"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.portrait ? 36 : 48
            Layout.preferredWidth: Theme.portrait ? 340 : 520
            Layout.preferredHeight: Layout.preferredWidth / 4
        }
        Label { visible: !frame.compact; kind: Theme.portrait ? "body" : "speech"; tone: "quiet"; align: "centre"; text: qsTr("Title.Motto") }
        RowLayout {
            visible: frame.compact
            Layout.fillHeight: false
            Layout.minimumHeight: Theme.touch
            Art { picture: "logo"; Layout.preferredWidth: Theme.portrait ? 128 : 160; Layout.preferredHeight: 40 }
            Spacer {}
            RowLayout {
                objectName: "profileSmall"
                Layout.fillWidth: false
                spacing: 8
                Art { picture: "coin"; size: Theme.portrait ? 18 : 22 }
                Label { objectName: "coins"; kind: "strong"; fill: false; rightPadding: 8 }
                Portrait { objectName: "avatar"; size: 40 }
                Label { objectName: "name"; kind: "strong"; fill: false; visible: !Theme.portrait }
                Chip { objectName: "rating" }
            }
        }
        Item { objectName: "pages"; Layout.fillWidth: true; Layout.fillHeight: true }
        Label { objectName: "version"; visible: !frame.compact; kind: "quiet"; align: "right" }
    }
}
