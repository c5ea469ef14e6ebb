import QtQuick
import QtQuick.Layouts
import "../kit"

Centred {
    contentWidth: 820

    Card {
        visible: status.text !== ""
        padding: 10
        Label { id: status; objectName: "status"; kind: "strong"; align: "centre"; wrap: true }
    }
    Stack {
        objectName: "cards"
        Columns {
            SlotCard { objectName: "slot1"; heading: qsTr("Slots.First") }
            SlotCard { objectName: "slot2"; heading: qsTr("Slots.Second") }
        }
        CloudCard { objectName: "cloud" }
    }
}
