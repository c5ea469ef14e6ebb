import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    dialogWidth: 1000

    Label { kind: "quiet"; wrap: true; text: qsTr("Player.ShirtSwap") }
    Cards {
        objectName: "shirts"
        narrowest: 88
        spacing: 6
        row: Tile {
            width: parent?.cell ?? 88
            inset: true
            padding: 6
            spacing: 2

            ShirtBack { objectName: "shirt"; size: 48; Layout.alignment: Qt.AlignHCenter }
            // The name as every screen writes it, cut with an ellipsis where the tile is too narrow.
            Label { objectName: "wearer"; kind: "quiet"; align: "centre" }
        }
    }
}
