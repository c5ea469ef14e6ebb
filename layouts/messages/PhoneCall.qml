import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    id: dialog

    property bool ringing: true

    closable: false
    dialogWidth: 480
    buttons: [
        Button { objectName: "hangUp"; kind: "danger"; text: qsTr("Call.HangUp"); iconName: "call_end"; fill: true },
        Button { objectName: "answer"; kind: "main"; text: qsTr("Call.Answer"); iconName: "call"; fill: true },
        Button { objectName: "disagree"; text: qsTr("Call.Disagree"); fill: true },
        Button { objectName: "agree"; kind: "main"; fill: true }
    ]

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false

        Icon { text: dialog.ringing ? "ring_volume" : "phone_in_talk"; tone: "good"; size: 20 }
        Label { kind: "heading"; tone: "good"; fill: false; text: qsTr(dialog.ringing ? "Call.Incoming" : "Call.Connected") }
    }
    Portrait { objectName: "portrait"; size: 148; Layout.alignment: Qt.AlignHCenter }
    ColumnLayout {
        spacing: 2
        Label { objectName: "role"; kind: "heading"; align: "centre" }
        Label { objectName: "name"; kind: "title"; align: "centre" }
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: 8

        Art { objectName: "badge"; size: 32 }
        Art { objectName: "logo"; size: 32 }
        Label { objectName: "organisation"; tone: "quiet"; fill: false }
    }
    Label { objectName: "about"; kind: "strong"; align: "centre"; wrap: true }
    Card {
        visible: !dialog.ringing
        inset: true
        Layout.minimumHeight: 132

        Label { objectName: "words"; kind: "speech"; wrap: true }
    }
}
