import QtQuick
import QtQuick.Layouts
import "../kit"

// The account's one copy of a career, and the ways to an account.
Card {
    id: cloud
    property bool online: false
    property bool hasCopy: false
    property bool linked: false

    GridLayout {
        columns: Theme.portrait ? 1 : 2
        columnSpacing: Theme.gap
        rowSpacing: 8

        RowLayout {
            spacing: Theme.gap
            Icon { size: 32; text: cloud.hasCopy ? "cloud_done" : cloud.online ? "cloud_queue" : "cloud_off"; tone: cloud.hasCopy ? "info" : "quiet" }
            ColumnLayout {
                spacing: 2
                Label { objectName: "cloudClub"; kind: "strong" }
                Label { objectName: "cloudDate"; kind: "quiet"; wrap: true }
            }
            IconButton { objectName: "deleteCloud"; visible: cloud.hasCopy; iconName: "delete"; tone: "quiet" }
        }
        RowLayout {
            visible: cloud.hasCopy
            Layout.fillWidth: Theme.portrait
            spacing: 8
            Button { objectName: "loadCloud1"; text: qsTr("Cloud.LoadInto1"); fill: Theme.portrait }
            Button { objectName: "loadCloud2"; text: qsTr("Cloud.LoadInto2"); fill: Theme.portrait }
        }
        RowLayout {
            visible: !cloud.linked
            Layout.fillWidth: Theme.portrait
            Layout.columnSpan: cloud.hasCopy && !Theme.portrait ? 2 : 1
            spacing: 8
            Button { objectName: "useEmail"; text: qsTr("Account.LogIn"); fill: Theme.portrait }
            Button { objectName: "newAccount"; text: qsTr("Account.Create"); fill: Theme.portrait }
        }
    }
    // The account's id, which support asks for, under its name so that nobody takes it for a fault. Until an e-mail
    // address is linked, it is the guest account that this device made for itself.
    RowLayout {
        objectName: "playerID"
        property alias text: accountID.text
        Layout.alignment: Qt.AlignRight
        opacity: 0.6
        spacing: 6
        Label { kind: "quiet"; fill: false; text: cloud.linked ? qsTr("Account.ID") : qsTr("Account.Guest") }
        Label { id: accountID; kind: "quiet"; fill: false }
    }
}
