import QtQuick
import QtQuick.Layouts
import "../kit"

ClubPage {
    id: page
    title: qsTr("Raise Finance")

    Bank { objectName: "bank"; visible: page.chairman }
    Label { tone: "quiet"; wrap: true; visible: !closed.visible; text: qsTr("Investors.About") }
    Remark { id: closed; objectName: "closed"; iconName: "event_busy"; text: qsTr("Investors.Closed") }
    InvestorTiles { objectName: "investors" }
}
