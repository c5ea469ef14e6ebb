import QtQuick
import QtQuick.Layouts
import "../kit"

// See StaffRenewContractPopUp.
Talks {
    // The face is the agent's confidence in the user, which moves with each offer put to him.
    aside: [
        Label { kind: "quiet"; fill: false; text: qsTr("Talks.AgentConfidence") },
        Mood { objectName: "agentMood"; size: 32 }
    ]

    Card {
        inset: true
        padding: Theme.gap
        spacing: 6
        Layout.fillHeight: true

        Person { objectName: "client" }
        Stepper { objectName: "wage"; caption: qsTr("Player.WeeklyWage") }
        Stepper { objectName: "signingFee"; caption: qsTr("Talks.SigningFee") }
        Stepper { objectName: "term" }
        Label { objectName: "expiry"; kind: "quiet"; align: "right" }
        Label { objectName: "demands"; kind: "quiet"; tone: "caution"; wrap: true }
        Label { objectName: "recommended"; kind: "quiet"; tone: "info"; wrap: true }
    }
    Card {
        heading: qsTr("Talks.Cost")
        inset: true
        padding: Theme.gap
        spacing: 4
        Layout.fillHeight: true

        // The sum that the deal comes to heads the card, where it is in view before the body has to scroll.
        RowLayout {
            Layout.fillHeight: false
            spacing: 8

            Label { objectName: "totalCaption"; kind: "quiet" }
            Label { objectName: "total"; kind: "title"; tone: "caution"; align: "right"; Layout.maximumWidth: Math.ceil(implicitWidth) }
        }
        Divider {}
        Stat { objectName: "annualWage"; caption: qsTr("Talks.AnnualWage") }
        Stat { objectName: "agentFee"; caption: qsTr("Talks.AgentFee") }
        Stat { objectName: "signingCost"; caption: qsTr("Talks.SigningFee") }
        Divider {}
        Stat { objectName: "firstYear"; caption: qsTr("Talks.FirstYear") }
        Divider {}
        Label { objectName: "wagesLeft"; kind: "quiet"; Layout.topMargin: 4 }
        Label { objectName: "fundsLeft"; kind: "quiet" }
        Label { objectName: "wagesAfter"; kind: "quiet"; wrap: true; Layout.topMargin: 4 }
        Label { objectName: "fundsAfter"; kind: "quiet"; wrap: true }
    }
}
