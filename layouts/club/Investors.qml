import QtQuick
import QtQuick.Layouts
import "../kit"

ClubPage {
    title: qsTr("Activities.Investors")

    Label { tone: "quiet"; wrap: true; text: qsTr("Investors.About") }
    InvestorTiles { objectName: "investors" }
}
