import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    title: qsTr("Budgets.NotEnough")
    buttons: [
        Button { objectName: "cancel"; fill: Theme.portrait; text: qsTr("Cancel") },
        Button { id: ask; objectName: "ask"; fill: Theme.portrait; kind: "main"; text: qsTr("Budgets.AskForMore") }
    ]

    BoardSays { text: qsTr(ask.enabled ? "Budgets.NotEnoughAsk" : "Budgets.NotEnoughFinal") }
}
