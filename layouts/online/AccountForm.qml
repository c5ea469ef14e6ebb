import QtQuick
import QtQuick.Layouts
import "../kit"

// See the class AccountForm. Further fields follow the password.
Dialog {
    id: form
    property bool busy: false
    property alias about: aboutLabel.text
    property alias email: emailField.text
    property alias password: passwordField.text
    property alias moreFields: more.data

    dialogWidth: 480

    Label { id: aboutLabel; tone: "quiet"; wrap: true }
    Input { id: emailField; objectName: "email"; enabled: !form.busy; placeholderText: qsTr("Account.Email"); maximumLength: 254; inputMethodHints: Qt.ImhEmailCharactersOnly }
    Input { id: passwordField; objectName: "password"; enabled: !form.busy; placeholderText: qsTr("Account.Password"); echoMode: TextInput.Password }
    ColumnLayout { id: more; enabled: !form.busy; visible: children.length > 0 }
    Spinner { visible: form.busy; Layout.alignment: Qt.AlignHCenter }
    Label { objectName: "message"; wrap: true }
}
