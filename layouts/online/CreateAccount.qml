import QtQuick
import "../kit"

AccountForm {
    title: qsTr("Account.Create")
    about: qsTr("Account.CreateAbout")
    moreFields: Input { objectName: "retyped"; placeholderText: qsTr("Account.Retype"); echoMode: TextInput.Password }
    buttons: Button { objectName: "create"; kind: "main"; text: qsTr("Account.Create"); fill: Theme.portrait }
}
