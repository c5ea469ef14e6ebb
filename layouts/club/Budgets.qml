import QtQuick
import QtQuick.Layouts
import "../kit"

ClubPage {
    id: page
    property bool investorsAway: false
    property string salaryScale

    title: qsTr("Budgets")
    actions: [
        Button { objectName: "raiseFunds"; fill: Theme.portrait; text: qsTr("Raise Finance"); enabled: !page.investorsAway; visible: enabled || Theme.portrait },
        Button { objectName: "askForMore"; fill: Theme.portrait; text: qsTr("Budgets.AskForMore"); visible: !page.chairman },
        Button { objectName: "meetBoard"; fill: Theme.portrait; kind: "main"; text: qsTr("Board.Meet"); visible: !page.chairman }
    ]

    Columns {
        Layout.fillHeight: true

        Stack {
            Layout.fillHeight: true
            Layout.preferredWidth: 2

            Columns {
                Layout.fillHeight: true
                Budget {
                    objectName: "wages"
                    property bool overspent: false
                    property bool allowed: false
                    heading: qsTr(overspent ? (allowed ? "Budget.WagesOverAllowed" : "Budget.WagesOverspent") : "Budgets.WagesLeft")
                    moveText: qsTr("Budgets.MoveToWages")
                    settable: page.chairman
                    about: page.chairman ? "" : qsTr("Budgets.AboutMoving")
                }
                Budget {
                    objectName: "funds"
                    property bool overspent: false
                    property bool allowed: false
                    heading: qsTr(overspent ? (allowed ? "Budget.FundsOverAllowed" : "Budget.FundsOverspent") : "Budgets.FundsLeft")
                    moveText: qsTr("Budgets.MoveToFunds")
                    settable: page.chairman
                    spending: qsTr("Budgets.AboutSpending")
                }
            }
            Card {
                visible: !page.chairman
                BoardFace { objectName: "board" }
            }
            Card {
                heading: qsTr("Budgets.Salary")
                visible: page.chairman

                Columns {
                    columnSpacing: 44
                    Facts { objectName: "salary"; Layout.preferredWidth: 1; rowSpacing: 0 }
                    Stepper { id: level; objectName: "salaryLevel"; Layout.preferredWidth: 1; caption: qsTr("Budgets.SalaryLevel") }
                    Label { kind: "quiet"; wrap: true; visible: !level.visible; Layout.preferredWidth: 1; text: qsTr("Budgets.SalaryInJune") }
                }
                Label { kind: "quiet"; wrap: true; Layout.fillWidth: true; visible: page.salaryScale !== ""; text: page.salaryScale }
            }
        }
        Stack {
            Layout.fillHeight: true
            // Thirteen lines stand in this column: set close, they fit beside the budgets without scrolling.
            Card {
                heading: qsTr("Budgets.Season")
                spacing: Theme.portrait ? 4 : 2
                Facts { objectName: "season"; rowSpacing: Theme.portrait ? 0 : 2 }
                Stat { objectName: "bonus" }
                Facts { objectName: "health"; rowSpacing: Theme.portrait ? 0 : 2 }
            }
            Projection { objectName: "projection"; Layout.fillHeight: true; rowSpacing: Theme.portrait ? 0 : 2 }
        }
    }
}
