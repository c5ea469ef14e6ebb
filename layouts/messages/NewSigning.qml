import QtQuick
import QtQuick.Layouts
import "../kit"

// A signing is presented to the press, in front of the sponsors' wall.
Dialog {
    id: dialog

    property color skin
    // Whether he holds the shirt up high.
    property bool raised

    closable: false
    dialogWidth: 860
    // Sharing commits to nothing, and Continue stays where the player taps on.
    asks: false
    buttons: Columns {
        ShareButtons { objectName: "share" }
        Button { objectName: "close"; kind: "main"; text: qsTr("Messages.Continue"); fill: Theme.portrait; Layout.alignment: Qt.AlignRight }
    }

    RowLayout {
        spacing: Theme.gap

        Art { objectName: "badge"; size: 52 }
        ColumnLayout {
            spacing: 2
            Label { objectName: "club"; kind: "heading" }
            Label { objectName: "announcement"; kind: "title"; wrap: true }
        }
    }

    Rectangle {
        id: stage

        readonly property real unit: Theme.portrait ? 170 : 240

        Layout.fillWidth: true
        implicitHeight: Theme.portrait ? 340 : 400
        radius: Theme.radius
        color: Theme.clubShade
        clip: true

        Rows {
            objectName: "wall"
            anchors { fill: parent; margins: Theme.gap }
            columns: Theme.portrait ? 5 : 7
            spacing: 8
            opacity: 0.4
            row: Art { Layout.fillWidth: true; Layout.fillHeight: true }
        }
        Art {
            objectName: "manager"
            anchors { bottom: parent.bottom; bottomMargin: -16; right: player.left; rightMargin: -0.15 * stage.unit }
            size: 1.05 * stage.unit
        }
        Art {
            id: player
            objectName: "player"
            anchors { bottom: parent.bottom; bottomMargin: 0.35 * stage.unit; horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 0.3 * stage.unit }
            size: stage.unit
        }
        Art {
            id: shirt
            objectName: "shirt"
            anchors { top: player.bottom; topMargin: (dialog.raised ? -0.3 : -0.22) * stage.unit; horizontalCenter: player.horizontalCenter }
            size: stage.unit
            rotation: dialog.raised ? -4 : 0

            Art { objectName: "shirtBadge"; x: 0.56 * parent.width; y: 0.26 * parent.height; size: 0.13 * stage.unit }
            Repeater {
                model: [0.2, 0.7]

                Rectangle {
                    required property real modelData

                    x: modelData * shirt.width
                    y: 0.1 * shirt.height
                    width: 0.1 * shirt.width
                    height: 1.2 * width
                    radius: width / 2.4
                    color: dialog.skin
                }
            }
        }
    }
}
