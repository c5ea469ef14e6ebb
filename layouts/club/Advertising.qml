import QtQuick
import QtQuick.Layouts
import "../kit"

ClubPage {
    title: qsTr("Advertising.Tab")

    Stat { objectName: "boardSales"; caption: qsTr("Advertising.Boards") }
    Rows { objectName: "boards"; columns: Theme.portrait ? 2 : 4; spacing: 8; Layout.fillHeight: true; row: AdSpace {} }
    Stat { objectName: "premiumSales"; caption: qsTr("Advertising.Premium") }
    Rows { objectName: "premium"; columns: Theme.portrait ? 1 : 3; spacing: 8; Layout.fillHeight: true; row: AdSpace {} }
    Stat { objectName: "total"; caption: qsTr("Advertising.Total"); tone: "good" }
}
