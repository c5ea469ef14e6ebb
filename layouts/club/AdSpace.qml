import QtQuick
import QtQuick.Layouts
import "../kit"

// A hoarding with what it earns or what can be done about it; see StadiumAdvertisingTile.
Card {
    id: card
    property string income
    property string vacancy
    property string note
    property bool locked: false

    Layout.fillHeight: true
    padding: Theme.gap
    inset: locked

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Theme.portrait ? 48 : 44
        radius: 6
        color: card.income ? "transparent" : card.locked ? Theme.card : Theme.faded(Theme.good, 0.12)

        Art { objectName: "logo"; anchors.centerIn: parent; width: Math.min(parent.width, 3 * parent.height); height: width / 3 }
        Icon { anchors.centerIn: parent; visible: card.locked; text: "lock"; tone: "quiet" }
        Label { anchors.fill: parent; visible: !card.income && !card.locked; kind: "strong"; tone: "good"; align: "centre"; text: card.vacancy }
    }
    ColumnLayout {
        Layout.minimumHeight: Theme.touch + 4
        spacing: 0

        Label { kind: "strong"; align: "centre"; text: card.income; visible: text !== "" }
        Label { kind: "quiet"; align: "centre"; wrap: true; text: card.note; visible: text !== "" }
        PaidButton { objectName: "buy"; text: qsTr("Advertising.Find") }
    }
}
