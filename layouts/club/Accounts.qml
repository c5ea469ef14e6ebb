import QtQuick
import QtQuick.Layouts
import "../kit"

ClubPage {
    id: page
    property string closed
    property string seasonTickets

    title: qsTr("Accounts.Title")

    Columns {
        Layout.fillHeight: true

        Stack {
            Layout.fillHeight: true
            Layout.preferredWidth: 5
            Tallies { objectName: "income"; title: qsTr("Accounts.Income"); tone: "good"; note: qsTr("Accounts.GateHolds") + (page.seasonTickets !== "" ? "\n" + page.seasonTickets : ""); Layout.fillHeight: true }
            Figure { objectName: "net"; heading: qsTr("Finances.Net") }
        }
        Tallies { objectName: "costs"; title: qsTr("Accounts.Costs"); tone: "poor"; note: qsTr("Accounts.OtherWagesAre"); Layout.preferredWidth: 5; Layout.fillHeight: true }
        Stack {
            Layout.fillHeight: true
            Layout.preferredWidth: 4
            Card {
                heading: qsTr("Accounts.LastWeek")
                Layout.fillHeight: true
                Facts { objectName: "lastWeek" }
                Label { kind: "quiet"; wrap: true; text: page.closed }
            }
            Projection { objectName: "projection"; Layout.fillHeight: true }
        }
    }
}
