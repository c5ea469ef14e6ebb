import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    id: page
    property bool signedIn: false
    property string email

    title: qsTr("Account.Title")

    Scroll {
        Card {
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.padding
                Icon { size: 48; text: page.signedIn ? "cloud_done" : "cloud_off"; tone: page.email ? "good" : "caution" }
                ColumnLayout {
                    spacing: 2
                    Label { kind: "title"; text: page.email || (page.signedIn ? qsTr("Account.Guest") : qsTr("Account.Offline")) }
                    Label { tone: "quiet"; wrap: true; text: page.email ? qsTr("Account.LinkedAbout") : page.signedIn ? qsTr("Account.CreateAbout") : qsTr("Account.NotNeeded") }
                }
            }
            RowLayout {
                visible: !page.email
                spacing: 8
                Button { objectName: "connect"; visible: !page.signedIn; kind: "main"; text: qsTr("Account.Connect"); fill: Theme.portrait }
                Button { objectName: "newAccount"; visible: page.signedIn; kind: "main"; text: qsTr("Account.Create"); fill: Theme.portrait }
                Button { objectName: "useEmail"; text: qsTr("Account.LogIn"); fill: Theme.portrait }
            }
            Stat { objectName: "playerID"; visible: page.signedIn; caption: qsTr("Account.ID") }
            Stat { objectName: "playerTitleID"; visible: page.signedIn; caption: qsTr("Account.TitleID") }
        }
        Columns {
            Card {
                heading: qsTr("Account.Device")
                Stat { objectName: "deviceModel"; caption: qsTr("Account.Model") }
                Stat { objectName: "operatingSys"; caption: qsTr("Account.System") }
                Stat { objectName: "systemMemory"; caption: qsTr("Account.Memory") }
                Stat { objectName: "gameVersion"; caption: qsTr("Account.Version") }
            }
            Card {
                heading: qsTr("Account.Career")
                Stat { objectName: "coinBalance"; caption: qsTr("Coins.Tab") }
                Stat { objectName: "directorsPoints"; caption: qsTr("Coins.Points") }
                Stat { objectName: "reputation"; caption: qsTr("Account.Reputation") }
                Stat { objectName: "managerialRating"; caption: qsTr("Account.ManagerialRating") }
            }
        }
        Button { objectName: "support"; text: qsTr("Account.WriteToSupport"); iconName: "mail"; fill: Theme.portrait }
    }
}
