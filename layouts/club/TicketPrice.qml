import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    title: qsTr("SET TICKET PRICE")
    dialogWidth: 460
    buttons: Button { objectName: "confirm"; kind: "main"; fill: true; text: qsTr("Tickets.Confirm") }

    Card {
        inset: true

        RowLayout {
            spacing: Theme.gap
            Art { objectName: "badge"; size: 52 }
            ColumnLayout {
                spacing: 2
                Label { objectName: "club"; kind: "strong" }
                Label { objectName: "description"; kind: "quiet"; wrap: true }
            }
            Label { objectName: "price"; kind: "figure"; fill: false }
        }
    }
    Stepper { objectName: "level" }
    MeterRow { objectName: "demand"; caption: qsTr("Tickets.Crowd"); tone: "info" }
    Remark {
        property bool raised: false

        objectName: "anger"
        Layout.minimumHeight: 40
        iconName: raised ? "warning" : "info"
        tone: raised ? "caution" : "quiet"
        text: qsTr(raised ? "Tickets.Anger" : "Tickets.Advice")
    }
}
