import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    id: login
    property bool busy: true

    closable: false
    dialogWidth: 520
    stackButtons: Theme.portrait
    buttons: [
        Button { objectName: "useEmail"; text: qsTr("Account.LogIn"); fill: true },
        Button { objectName: "newAccount"; text: qsTr("Account.Create"); fill: true },
        Button { objectName: "skip"; kind: login.busy ? "quiet" : "main"; text: qsTr("Account.Skip"); fill: true }
    ]

    RowLayout {
        spacing: Theme.padding
        Spinner { visible: login.busy; size: 40 }
        Icon { visible: !login.busy; text: "cloud_off"; size: 40; tone: "caution" }
        ColumnLayout {
            spacing: 2
            Label { kind: "title"; text: login.busy ? qsTr("Account.SigningIn") : qsTr("Account.Offline") }
            Label { tone: "quiet"; wrap: true; text: qsTr("Account.NotNeeded") }
        }
    }
    Label { objectName: "message"; tone: "bad"; wrap: true }
}
