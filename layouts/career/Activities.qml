import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    title: qsTr("Activities.Title")
    actions: Button { objectName: "freeCoins"; fill: Theme.portrait; text: qsTr("Activities.EarnCoins"); iconName: "paid" }

    Scroll {
        Label { tone: "quiet"; wrap: true; text: qsTr("Activities.About") }
        Rows { objectName: "offers"; columns: Theme.portrait ? 1 : 2; spacing: Theme.gap; row: Choice {} }
        Choice { objectName: "publicRelations" }
        Choice { objectName: "investment"; iconName: "savings"; tone: "caution"; text: qsTr("Activities.Investors"); about: qsTr(enabled ? "Activities.InvestorsAbout" : "Activities.InvestorsClosed") }
    }
}
