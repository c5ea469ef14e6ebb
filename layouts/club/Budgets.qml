import QtQuick
import QtQuick.Layouts
import "../kit"

ClubPage {
    id: page
    property bool investorsAway: false

    title: qsTr("Budgets")
    actions: [
        Button { objectName: "raiseFunds"; fill: Theme.portrait; text: qsTr("Raise Finance"); enabled: !page.investorsAway; visible: enabled || Theme.portrait },
        Button { objectName: "askForMore"; fill: Theme.portrait; text: qsTr("Budgets.AskForMore"); visible: !page.chairman },
        Button { objectName: "meetBoard"; fill: Theme.portrait; kind: "main"; text: qsTr("Board.Meet"); visible: !page.chairman }
    ]

    Columns {
        Layout.fillHeight: true

        Budget {
            objectName: "wages"
            Layout.fillHeight: true
            heading: qsTr("Budgets.WagesLeft")
            moveText: qsTr("Budgets.MoveToWages")
            settable: page.chairman

            Label { kind: "quiet"; wrap: true; visible: !page.chairman; text: qsTr("Budgets.AboutMoving") }
        }
        Stack {
            Layout.fillHeight: true
            Budget {
                objectName: "funds"
                Layout.fillHeight: true
                heading: qsTr("Budgets.FundsLeft")
                moveText: qsTr("Budgets.MoveToFunds")
                settable: page.chairman

                Label { objectName: "reinvestment"; kind: "quiet"; wrap: true }
            }
            Card {
                BoardFace { objectName: "board"; visible: !page.chairman }
                Facts { objectName: "health" }
            }
        }
        Stack {
            Layout.fillHeight: true
            Card {
                heading: qsTr("Budgets.Season")
                spacing: 0
                Facts { objectName: "season"; Layout.topMargin: 8; rowSpacing: page.chairman ? 0 : 4 }
                Stat { objectName: "bonus" }
            }
            Projection { objectName: "projection"; Layout.fillHeight: true }
        }
    }
    Card {
        heading: qsTr("Budgets.Salary")
        visible: page.chairman

        Columns {
            columnSpacing: 44
            Facts { objectName: "salary"; Layout.preferredWidth: 1 }
            Stepper { objectName: "salaryLevel"; Layout.preferredWidth: 1; caption: qsTr("Budgets.SalaryLevel") }
            Label { kind: "quiet"; wrap: true; Layout.preferredWidth: 1; text: qsTr("Budgets.SalaryInJune") }
        }
    }
}
