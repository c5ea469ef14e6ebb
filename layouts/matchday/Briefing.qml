import QtQuick
import "../kit"

Dialog {
    title: qsTr("LineUp.Briefing")
    buttons: [
        Button { objectName: "makeChanges"; fill: true; text: qsTr("LineUp.MakeChanges") },
        Button { objectName: "accept"; kind: "main"; fill: true; text: qsTr("Continue") }
    ]

    Remark { objectName: "manager" }
    Divider {}
    Remark { objectName: "scout" }
}
