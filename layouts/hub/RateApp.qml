import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    id: dialog

    property bool disliked: false

    title: qsTr(disliked ? "Rate.SorryTitle" : "Rate.Title")
    dialogWidth: 480
    buttons: [
        Button { objectName: "dislike"; visible: !dialog.disliked; text: qsTr("Rate.Dislike"); fill: true },
        Button { objectName: "like"; visible: !dialog.disliked; kind: "main"; text: qsTr("Rate.Like"); fill: true },
        Button { objectName: "close"; visible: dialog.disliked; text: qsTr("Rate.Close"); fill: true },
        Button { objectName: "feedback"; kind: "main"; text: qsTr("Help.Feedback"); fill: true }
    ]

    Row {
        Layout.alignment: Qt.AlignHCenter
        visible: !dialog.disliked

        Repeater { model: 5; Icon { text: "star"; tone: "caution"; size: 44 } }
    }
    Label { wrap: true; text: qsTr(dialog.disliked ? "Rate.Sorry" : "Rate.Question") }
}
