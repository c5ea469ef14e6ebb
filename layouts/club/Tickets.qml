import QtQuick
import QtQuick.Layouts
import "../kit"

// See TicketsCard.
Card {
    heading: qsTr("Average Ticket Price")

    RowLayout {
        Sum { objectName: "price" }
        Button { id: change; objectName: "changePrice"; text: qsTr("Tickets.Change"); iconName: "edit" }
    }
    Label { kind: "quiet"; wrap: true; visible: !change.visible; text: qsTr("Tickets.Fixed") }
    MeterRow { objectName: "crowd"; caption: qsTr("Tickets.Crowd"); tone: "info" }
    Facts { objectName: "facts"; rowSpacing: Theme.portrait ? 0 : 10 }
}
