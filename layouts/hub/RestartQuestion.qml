import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    component Offer: Card {
        inset: true
        Layout.fillHeight: true
        padding: Theme.gap
        spacing: 4

        RowLayout {
            spacing: Theme.gap
            Portrait { objectName: "portrait" }
            Label { objectName: "name"; kind: "strong"; wrap: true; Layout.fillWidth: true }
        }
        Label { objectName: "detail"; kind: "quiet"; wrap: true }
        RowLayout {
            Layout.fillWidth: true
            Layout.minimumHeight: 26
            spacing: 8
            Label { kind: "quiet"; text: qsTr("Restart.Rating"); Layout.fillWidth: true }
            Chip { objectName: "rating" }
        }
        Stat { objectName: "coins"; caption: qsTr("Restart.Coins") }
        Stat { objectName: "badge"; caption: qsTr("Restart.Badge") }
        Button { answer: true; objectName: "accept"; kind: "danger"; fill: true }
    }

    title: qsTr("Options.Restart")
    dialogWidth: 760
    buttons: Button { objectName: "decline"; kind: "main"; text: qsTr("No Thanks"); fill: Theme.portrait }

    Label { wrap: true; text: qsTr("RestartConf") }
    Columns {
        Offer { objectName: "full" }
        Offer { objectName: "soft" }
    }
}
