import QtQuick
import QtQuick.Layouts
import "../kit"

// See StaffDataCardTactical.
TallCard {
    objectName: "tactics"
    heading: qsTr("Staff.Approach")
    spacing: Theme.portrait ? 2 : 6

    Stat { objectName: "temper"; caption: qsTr("Staff.Temper") }
    Stat { objectName: "selection"; caption: qsTr("Staff.Selection") }
    Stat { objectName: "style"; caption: qsTr("Staff.Style") }
    Stat { objectName: "formation"; caption: qsTr("Staff.Formation") }
    Stat { objectName: "mentality"; caption: qsTr("Staff.InPossession") }
    Stat { objectName: "pressing"; caption: qsTr("Staff.OutOfPossession") }
}
