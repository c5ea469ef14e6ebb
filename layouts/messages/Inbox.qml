import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    title: qsTr("Area.Inbox")
    actions: Button { objectName: "clear"; text: qsTr("Mail.ClearRead"); iconName: "delete_sweep"; fill: Theme.portrait }

    Card {
        stretch: true
        padding: 8

        MailList { objectName: "mails" }
        // Mail runs out after its days in the inbox, so that a mail that is gone reads as expected rather than lost.
        Label { kind: "quiet"; wrap: true; Layout.margins: 8; text: qsTr("Mail.Expires") }
    }
}
