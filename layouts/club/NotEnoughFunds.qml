import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    id: dialog
    property string cost

    title: qsTr("Budgets.NotEnough")
    buttons: [
        Button { objectName: "cancel"; fill: Theme.portrait; text: qsTr("Cancel") },
        Button { id: ask; objectName: "ask"; fill: Theme.portrait; kind: "main"; text: qsTr("Budgets.AskForMore") }
    ]

    BoardSays { text: qsTr(ask.enabled ? "Budgets.NotEnoughAsk" : "Budgets.NotEnoughFinal") }
    Label { kind: "quiet"; wrap: true; visible: dialog.cost !== ""; text: dialog.cost; Layout.fillWidth: true }
}
