import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    dialogWidth: 620
    closable: false
    buttons: [
        Button { objectName: "bypass"; text: qsTr("Messages.Persuade"); fill: Theme.portrait },
        Button { objectName: "close"; kind: "main"; text: qsTr("ButtonOkay"); fill: Theme.portrait; Layout.minimumWidth: 96 }
    ]

    RowLayout {
        spacing: Theme.padding

        Portrait { id: portrait; objectName: "portrait"; size: Theme.portrait ? 72 : 120; Layout.alignment: Qt.AlignTop }
        Icon { visible: !portrait.visible; text: "warning"; tone: "caution"; size: 44; Layout.alignment: Qt.AlignTop }
        Stack {
            spacing: 8
            Stack {
                spacing: 2
                Label { objectName: "role"; kind: "heading" }
                Label { objectName: "heading"; kind: "title"; wrap: true }
            }
            Label { objectName: "about"; kind: "strong"; wrap: true }
            Label { objectName: "words"; kind: Theme.portrait ? "body" : "speech"; wrap: true }
        }
    }
}
