import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    dialogWidth: 900

    Label { kind: "quiet"; wrap: true; text: qsTr("Player.ShirtSwap") }
    Cards {
        objectName: "shirts"
        narrowest: 78
        spacing: 6
        row: Tile {
            width: parent?.cell ?? 78
            inset: true
            padding: 6
            spacing: 2

            ShirtBack { objectName: "shirt"; size: 48; Layout.alignment: Qt.AlignHCenter }
            // Two lines, in every tile alike, so that a long name can be read whole.
            Label {
                id: wearer
                objectName: "wearer"
                kind: "quiet"
                align: "centre"
                wrap: true
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                maximumLineCount: 2
                lineHeight: 1
                Layout.preferredHeight: 2 * wearerMetrics.height

                FontMetrics { id: wearerMetrics; font: wearer.font }
            }
        }
    }
}
