import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    title: qsTr("Settings.Support")
    dialogWidth: 460
    buttons: Button { objectName: "okay"; kind: "main"; text: qsTr("ButtonOkay"); fill: Theme.portrait }

    Label { wrap: true; text: qsTr("Settings.SupportPrompt") }
    Input { objectName: "code"; inputMethodHints: Qt.ImhDigitsOnly; maximumLength: 10 }
    Label { objectName: "result"; kind: "strong" }
}
