import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    dialogWidth: 760
    closable: false
    buttons: [
        Button { objectName: "resign"; kind: "danger"; fill: Theme.portrait },
        Button { objectName: "stay"; kind: "main"; fill: Theme.portrait }
    ]

    Speech {}
}
