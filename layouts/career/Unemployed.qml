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
            // Kept as a picture, as on the hub, so that the news bar's arrivals below redraw little.
            layer.enabled: true
            layer.textureSize: Qt.size(width * Stage.pixelRatio, height * Stage.pixelRatio)
            Card {
                heading: qsTr("Jobs.Standard")
                stretch: true
                Layout.preferredWidth: 3
                Layout.row: Theme.portrait ? 1 : 0
                Layout.column: 0
                Label { kind: "quiet"; wrap: true; text: qsTr("Jobs.NewestFirst") }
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
