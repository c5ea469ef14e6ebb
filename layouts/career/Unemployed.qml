import QtQuick
import QtQuick.Layouts
import "../kit"
import "../hub"

Item {
    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Columns {
            Layout.fillHeight: true
            Card {
                heading: qsTr("Jobs.Standard")
                stretch: true
                Layout.preferredWidth: 3
                Layout.row: Theme.portrait ? 1 : 0
                Layout.column: 0
                JobList { objectName: "jobs" }
            }
            Stack {
                Layout.preferredWidth: 2
                Layout.fillHeight: !Theme.portrait
                Layout.row: 0
                Layout.column: Theme.portrait ? 0 : 1
                UserCard { objectName: "user"; portraitSize: 72 }
                LeagueSnapshot { objectName: "table"; visible: !Theme.portrait; stretch: true; places: 10 }
            }
        }
        NewsTicker { objectName: "news" }
    }
}
