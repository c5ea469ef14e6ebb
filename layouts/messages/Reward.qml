import QtQuick
import QtQuick.Layouts
import "../kit"

// A payment or an honour: a picture in a ring, what it is for, and what it is worth.
Dialog {
    id: dialog

    property string symbol
    // The picture "coin" or "points", or empty when the amount speaks for itself.
    property string currency

    closable: false
    dialogWidth: 420
    buttons: Button { objectName: "claim"; kind: "main"; fill: true }

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        implicitWidth: 148
        implicitHeight: 148
        radius: 74
        color: Theme.faded(emblem.color, 0.12)
        border { color: Theme.faded(emblem.color, 0.4); width: 2 }

        Icon { id: emblem; anchors.centerIn: parent; text: dialog.symbol; size: 84; tone: text === "stars" ? "info" : "caution" }
        Art { objectName: "trophy"; anchors.centerIn: parent; size: 116 }
    }
    Label { objectName: "occasion"; kind: "heading"; align: "centre" }
    Label { objectName: "name"; kind: "title"; align: "centre"; wrap: true }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        visible: amount.text !== ""

        Art { visible: picture !== ""; picture: dialog.currency; size: 30 }
        Label { id: amount; objectName: "amount"; kind: dialog.currency ? "figure" : "title"; tone: "good"; fill: false }
    }
}
