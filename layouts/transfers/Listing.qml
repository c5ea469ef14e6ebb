import QtQuick
import QtQuick.Layouts
import "../kit"

// See TransferListPlayerPopUp.
Dialog {
    title: qsTr("Talks.Sell")
    stackButtons: Theme.portrait
    buttons: [
        Button { objectName: "payOff"; kind: "danger"; fill: Theme.portrait; text: qsTr("Talks.PayOff") },
        Button { objectName: "offerAround"; fill: Theme.portrait; text: qsTr("Talks.OfferAround") },
        Button { objectName: "accept"; kind: "main"; fill: Theme.portrait; text: qsTr("Talks.List") }
    ]

    Subject {}
    Stepper { objectName: "price"; caption: qsTr("Talks.AskingPrice") }
    Label { objectName: "advice"; kind: "quiet"; tone: "info"; wrap: true }
}
