import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    margin: Theme.gap
    canGoBack: false
    // After the match every page has its Continue at the foot, where the live screen's stood.
    actionsBelow: true
    title: qsTr("LineUp.Feedback")
    actions: Button { objectName: "continue"; kind: "main"; fill: Theme.portrait; text: qsTr("Continue"); iconName: "arrow_forward" }

    Columns {
        Layout.fillHeight: true
        rowSpacing: 8

        Card {
            Layout.preferredWidth: 2
            stretch: !Theme.portrait
            padding: Theme.portrait ? Theme.gap : Theme.padding

            Versus { objectName: "versus"; Layout.topMargin: Theme.portrait ? 0 : Theme.gap }
            Divider {}
            Spacer { visible: !Theme.portrait }
            GridLayout {
                Layout.fillHeight: false
                columns: Theme.portrait ? 2 : 1
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap

                Portrait { objectName: "portrait"; size: Theme.portrait ? 48 : 260; Layout.alignment: Qt.AlignHCenter }
                ColumnLayout {
                    spacing: 2
                    Label { kind: "heading"; align: Theme.portrait ? "left" : "centre"; text: qsTr("LineUp.Assistant") }
                    Label { objectName: "name"; kind: "title"; align: Theme.portrait ? "left" : "centre" }
                }
            }
            Spacer { visible: !Theme.portrait }
        }
        Scroll {
            Layout.preferredWidth: 3
            stretch: true

            Rows {
                objectName: "points"
                Layout.fillHeight: true
                spacing: Theme.portrait ? 6 : Theme.gap
                row: Card {
                    id: point
                    // It grows in when its turn comes; see GrowingCard.
                    readonly property bool growsIn: true
                    property bool positive: false
                    stretch: true
                    padding: Theme.portrait ? Theme.gap : 20

                    RowLayout {
                        spacing: point.padding
                        Icon { text: point.positive ? "thumb_up" : "thumb_down"; tone: point.positive ? "good" : "bad" }
                        Label { objectName: "sentence"; kind: Theme.portrait ? "body" : "speech"; wrap: true }
                    }
                }
            }
            EmptyState { objectName: "nothingToSay"; iconName: "chat"; text: qsTr("LineUp.NoFeedback") }
        }
    }
}
