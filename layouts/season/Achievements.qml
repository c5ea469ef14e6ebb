import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    title: qsTr("Achievements.Tab")

    Card {
        stretch: true
        padding: Theme.portrait ? 8 : Theme.padding

        MeterRow { objectName: "progress"; caption: qsTr("Achievements.Unlocked"); tone: "good" }
        List {
            objectName: "achievements"
            row: Item {
                id: entry

                property bool completed
                property bool selected
                property string currency

                height: Theme.portrait ? 76 : 60

                Rectangle { anchors { fill: parent; margins: 1 } radius: 8; color: Theme.faded(Theme.good, 0.14); visible: entry.selected }
                RowLayout {
                    anchors { fill: parent; leftMargin: 4; rightMargin: 12 }
                    spacing: Theme.portrait ? 8 : Theme.gap

                    Emblem { iconName: entry.completed ? "military_tech" : "lock"; tone: entry.selected ? "good" : entry.completed ? "caution" : "quiet" }
                    GridLayout {
                        Layout.fillHeight: false
                        columns: Theme.portrait ? 1 : 2
                        rowSpacing: 2
                        Label { objectName: "description"; kind: Theme.portrait ? "quiet" : "body"; tone: "normal"; wrapMode: Text.WordWrap; maximumLineCount: 3 }
                        RowLayout {
                            Layout.fillWidth: false
                            Art { picture: entry.currency; size: 20; visible: picture !== "" }
                            Label { objectName: "reward"; kind: "quiet"; tone: entry.selected ? "good" : "caution"; fill: false }
                        }
                    }
                    Button { objectName: "collect"; kind: "main"; Layout.fillWidth: false; text: qsTr("Achievements.Collect") }
                }
                Divider { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }
            }
        }
    }
}
