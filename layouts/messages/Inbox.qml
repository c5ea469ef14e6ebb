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
    }
}
