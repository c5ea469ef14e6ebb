import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    tall: true
    closable: false
    dialogWidth: 1240
    buttons: [
        Button { objectName: "clearAll"; fill: Theme.portrait; text: qsTr("Diary.ClearAll") },
        Button { objectName: "confirm"; kind: "main"; fill: Theme.portrait; text: qsTr("Diary.Confirm"); iconName: "check" }
    ]

    Columns {
        Label { objectName: "advice"; kind: "quiet"; wrap: true }
        Costs {}
    }
    Month { Layout.preferredHeight: 200 }
}
