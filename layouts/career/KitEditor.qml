import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    dialogWidth: 820
    buttons: [
        Button { objectName: "cancel"; fill: Theme.portrait; text: qsTr("Career.Cancel") },
        Button { objectName: "apply"; kind: "main"; fill: Theme.portrait; text: qsTr("Career.Done"); iconName: "check" }
    ]

    KitDesigner { objectName: "designer" }
}
