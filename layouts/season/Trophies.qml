import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    title: qsTr("Trophies.Title")
    actions: Dropdown { objectName: "country"; implicitWidth: 260; Layout.fillWidth: Theme.portrait }

    Scroll {
        Rows {
            objectName: "shelf"
            columns: Theme.portrait ? 2 : 5
            spacing: Theme.gap
            row: Card {
                id: place

                property string years

                Layout.fillHeight: true
                inset: !years
                padding: 8
                spacing: 4

                Art { objectName: "trophy"; size: 96; opacity: place.years ? 1 : 0.1; Layout.alignment: Qt.AlignHCenter }
                Divider {}
                RowLayout {
                    Art { objectName: "badge"; size: 28 }
                    ColumnLayout {
                        spacing: 0
                        Label { objectName: "name"; kind: "quiet"; tone: "normal"; wrap: true }
                        Label { kind: "quiet"; tone: place.years ? "caution" : "quiet"; wrap: true; text: place.years || qsTr("Trophies.NotWon") }
                    }
                }
            }
        }
    }
}
