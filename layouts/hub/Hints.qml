import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    title: qsTr("Hints.Title")
    subtitle: Theme.portrait ? "" : qsTr("Hints.Subtitle")

    Scroll {
        Rows {
            objectName: "hints"
            columns: Theme.portrait ? 1 : 3
            spacing: 8
            row: Card {
                Layout.fillHeight: true
                padding: Theme.gap
                spacing: 4

                RowLayout {
                    spacing: 8
                    Icon { objectName: "icon"; size: 22 }
                    Label { objectName: "name"; kind: "strong" }
                    Chip { objectName: "health"; soft: true }
                }
                Label { objectName: "advice"; kind: "quiet"; wrap: true }
            }
        }
        Card {
            RowLayout {
                spacing: Theme.gap
                Icon { text: "lightbulb"; tone: "caution" }
                Label { objectName: "tip"; wrap: true }
            }
        }
    }
}
