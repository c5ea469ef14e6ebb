import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    id: purchase
    dialogWidth: 640
    // The board offers to speed up a running job: it speaks with its face and the club it speaks for.
    property bool boardSpeaks: false

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Portrait { objectName: "portrait"; size: 56; visible: purchase.boardSpeaks; Layout.alignment: Qt.AlignTop }
        ColumnLayout {
            spacing: 2
            Label { objectName: "work"; kind: "speech"; font.weight: Font.Bold; tone: "good"; wrap: true }
            Label { objectName: "role"; kind: "quiet"; visible: purchase.boardSpeaks }
            Label { objectName: "duration"; kind: "quiet"; visible: !purchase.boardSpeaks && text !== "" }
        }
    }
    Label { objectName: "description"; tone: "quiet"; wrap: true }

    Columns {
        objectName: "realCosts"

        Card {
            objectName: "moneyCosts"
            heading: qsTr("Grounds.ClubPays")
            inset: true
            stretch: true

            Label { objectName: "moneyCost"; kind: "figure" }
            Label { objectName: "funds"; kind: "quiet"; wrap: true; Layout.fillHeight: true }
            Fact { objectName: "notEnoughFunds"; iconName: "lock"; tone: "caution"; text: qsTr("InsufficientFunds"); Layout.minimumHeight: 48 }
            Button { answer: true; objectName: "payMoney"; kind: "main"; text: qsTr("Grounds.PayMoney"); fill: true }
        }
        Card {
            heading: qsTr("Grounds.YouPay")
            inset: true
            stretch: true

            RowLayout {
                Layout.fillHeight: false
                Art { picture: "coin"; size: 28 }
                Label { objectName: "coinCost"; kind: "figure" }
            }
            Label { objectName: "coinExtra"; kind: "quiet"; wrap: true; Layout.fillHeight: true }
            Fact { objectName: "coinRefusal"; iconName: "lock"; tone: "caution"; Layout.minimumHeight: 48 }
            Button { answer: true; objectName: "payCoins"; text: qsTr("Grounds.PayCoins"); fill: true }
        }
    }

    Card {
        objectName: "expediteCosts"
        inset: true

        RowLayout {
            Art { picture: "coin"; size: 28 }
            Label { objectName: "expediteCost"; kind: "figure" }
            Button { answer: true; objectName: "payExpedite"; kind: "main"; text: qsTr("Grounds.PayCoins") }
        }
        Label { objectName: "expediteFinish"; kind: "quiet"; wrap: true }
    }

    Label { objectName: "coinsHeld"; kind: "quiet"; align: "right" }
}
