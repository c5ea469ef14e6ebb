import QtQuick
import "../kit"

AccountForm {
    id: form
    title: qsTr("Account.LogIn")
    about: qsTr("Account.LogInAbout")
    buttons: [
        Button { objectName: "resetPassword"; kind: "plain"; text: qsTr("Account.Forgotten"); enabled: !form.busy && form.email !== "" },
        Button { objectName: "logIn"; kind: "main"; text: qsTr("Account.LogIn"); fill: Theme.portrait; enabled: !form.busy }
    ]
}
