import QtQuick
import QtQuick.Layouts
import "../kit"

Centred {
    contentWidth: 820

    Columns {
        objectName: "cards"
        SlotCard { objectName: "slot1"; heading: qsTr("Slots.First") }
        SlotCard { objectName: "slot2"; heading: qsTr("Slots.Second") }
    }
    Label { objectName: "status"; kind: "speech"; align: "centre"; wrap: true; Layout.minimumHeight: 26 }
}
