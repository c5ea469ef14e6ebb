import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    id: dialog

    property bool offering

    dialogWidth: 700
    closable: false
    buttons: Button { objectName: "reject"; visible: dialog.offering; fill: Theme.portrait; text: qsTr("Reject") }

    Speech { portraitSize: Theme.portrait ? 72 : 120 }
    Rows {
        objectName: "options"
        visible: dialog.offering
        columns: Theme.portrait ? 1 : 2
        spacing: Theme.gap
        row: Card {
            inset: true
            padding: Theme.gap
            spacing: 0

            Stat { objectName: "wage"; caption: qsTr("Loans.YouPay") }
            Stat { objectName: "expiry"; caption: qsTr("Squad.Ends") }
            Stat { objectName: "recall"; caption: qsTr("Loans.CanRecall") }
            Stat { objectName: "buy"; caption: qsTr("Loans.CanBuy") }
            Button { answer: true; objectName: "accept"; kind: "main"; fill: true; text: qsTr("Accept"); Layout.topMargin: 8 }
        }
    }
    Label { objectName: "budget"; kind: "quiet"; visible: dialog.offering }
}
