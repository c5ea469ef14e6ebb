import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    id: dialog
    property bool spareFunds: true

    title: qsTr("Budgets.AskForMore")
    stackButtons: Theme.portrait
    buttons: [
        Button { objectName: "wages"; fill: true; text: qsTr("Budgets.AskWages"); detail: dialog.spareFunds ? qsTr("Budgets.AskWagesDetail") : qsTr("Budgets.AskWagesDetailNoSpare") },
        Button { objectName: "both"; fill: true; text: qsTr("IncreaseBudgets"); detail: qsTr("Budgets.AskBothDetail") }
    ]

    BoardSays { text: dialog.spareFunds ? qsTr("Budgets.RequestIntro") : qsTr("Budgets.RequestIntroNoSpare") }
}
