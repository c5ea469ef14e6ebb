import QtQuick
import QtQuick.Layouts
import "../kit"

// See FanbaseCampaignsPanel.
Rows {
    columns: Theme.portrait ? 1 : 3
    spacing: Theme.gap
    row: Card {
        id: card
        property string text
        property string iconName
        property string cost
        property string gain
        property bool running: false

        Layout.fillHeight: true

        RowLayout {
            spacing: Theme.gap
            Emblem { iconName: card.iconName; tone: card.running ? "good" : "info" }
            Label { kind: "strong"; wrap: true; text: card.text }
            Chip { visible: card.running; tone: "good"; soft: true; text: qsTr("Fans.Running") }
            PaidButton { objectName: "start"; visible: !card.running; fill: false; Layout.minimumWidth: implicitWidth; text: qsTr("Fans.Start") }
        }
        Stat { caption: card.gain; text: card.cost }
    }
}
