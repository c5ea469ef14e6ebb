import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    margin: Theme.gap
    title: qsTr("LineUp.TodaysFixtures")
    actions: [
        Button { objectName: "previews"; fill: Theme.portrait; text: qsTr("LineUp.LineUps") },
        Button { objectName: "beginMatch"; kind: "main"; fill: Theme.portrait; text: qsTr("LineUp.BeginMatch"); iconName: "sports_soccer" }
    ]

    Columns {
        Layout.fillHeight: true

        Card {
            stretch: !Theme.portrait

            Spacer { visible: !Theme.portrait }
            Versus { objectName: "versus"; crestSize: Theme.portrait ? 56 : 150 }
            RowLayout {
                visible: !Theme.portrait
                Layout.fillHeight: false
                Layout.topMargin: Theme.gap
                spacing: 32

                Art { objectName: "homeKit"; size: 240; Layout.fillWidth: true }
                Art { objectName: "awayKit"; size: 240; Layout.fillWidth: true }
            }
            Spacer { visible: !Theme.portrait }
        }
        DayFixtures {}
    }
}
