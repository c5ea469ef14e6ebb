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
    Divider {}
    // The team sheet's line figures, which portrait's sheet has no room to explain.
    Label { kind: "quiet"; wrap: true; text: qsTr("LineUp.LinesCount") }
}
