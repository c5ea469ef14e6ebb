import QtQuick
import "../kit"

Dialog {
    title: qsTr("Editor.ExportTitle")
    dialogWidth: 480
    buttons: Button { objectName: "send"; kind: "main"; text: qsTr("Export"); iconName: "upload"; fill: Theme.portrait }

    Label { tone: "quiet"; wrap: true; text: qsTr("Editor.ExportAbout") }
    Input { objectName: "description"; placeholderText: qsTr("Editor.Description"); maximumLength: 120 }
    Label { objectName: "signedOut"; tone: "caution"; wrap: true; text: qsTr("Editor.SignedOut") }
}
