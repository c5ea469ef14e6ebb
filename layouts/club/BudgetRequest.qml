import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    title: qsTr("Budgets.AskForMore")
    stackButtons: Theme.portrait
    buttons: [
        Button { objectName: "wages"; fill: true; text: qsTr("Budgets.AskWages"); detail: qsTr("Budgets.AskWagesDetail") },
        Button { objectName: "both"; fill: true; text: qsTr("IncreaseBudgets"); detail: qsTr("Budgets.AskBothDetail") }
    ]

    BoardSays { text: qsTr("Budgets.RequestIntro") }
}
