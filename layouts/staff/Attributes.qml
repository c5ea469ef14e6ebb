import QtQuick
import QtQuick.Layouts
import "../kit"

// See StaffDataCardAttributes.
TallCard {
    objectName: "attributes"
    heading: qsTr("Player.Skills")

    Rows { objectName: "ratings"; spacing: 6; row: MeterRow {} }
}
