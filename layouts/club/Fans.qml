import QtQuick
import QtQuick.Layouts
import "../kit"

ClubPage {
    id: page
    property int growth: 0

    title: qsTr("Hub.Fans")
    actions: Button { objectName: "moreFans"; kind: "main"; fill: Theme.portrait; text: qsTr("Overview.MoreFans"); iconName: "group_add" }

    Columns {
        Layout.fillHeight: true

        Card {
            heading: qsTr("Overview.Fanbase")
            Layout.fillHeight: true
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.padding
                Portrait { objectName: "face"; size: Theme.portrait ? 104 : 140 }
                ColumnLayout {
                    spacing: 2
                    Label { objectName: "fanbase"; kind: "figure" }
                    RowLayout {
                        Trend { change: page.growth; size: 20 }
                        Label { objectName: "lastMonth"; kind: "quiet" }
                    }
                }
            }
            Label { kind: "heading"; topPadding: 8; text: qsTr("Hub.FansConfidence") }
            MeterRow { objectName: "inYou"; caption: qsTr("Hub.InYou") }
            MeterRow { objectName: "inManager" }
        }
        Tickets { objectName: "tickets"; Layout.fillHeight: true }
        Card {
            heading: qsTr("Fans.Spending")
            Layout.fillHeight: true

            Art { objectName: "kit"; Layout.alignment: Qt.AlignHCenter; implicitWidth: implicitHeight * 2 / 3; implicitHeight: Theme.portrait ? 132 : 216 }
            Facts { objectName: "spending" }
        }
    }
    Campaigns { objectName: "campaigns" }
}
