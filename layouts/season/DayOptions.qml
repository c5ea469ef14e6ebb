import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    // Beside the ten choices of a free day in July, two columns would leave the last one under the dialog's edge.
    dialogWidth: events.columns > 2 ? 1240 : events.columns > 1 ? 920 : 500

    Day { objectName: "day"; asLine: true; enabled: false }
    Rows {
        id: events
        objectName: "events"
        columns: Theme.portrait || visibleChildren.length < 3 ? 1 : visibleChildren.length > 8 ? 3 : 2
        spacing: 8
        row: Card {
            id: activity

            property string iconName

            inset: true
            padding: Theme.gap

            RowLayout {
                spacing: 8
                Emblem { iconName: activity.iconName; tone: "info" }
                ColumnLayout {
                    spacing: 0
                    Label { objectName: "name"; kind: "strong"; wrap: true }
                    Label { objectName: "duration"; kind: "quiet" }
                    Label { objectName: "clubCost"; kind: "quiet"; wrap: true; Layout.fillWidth: true }
                }
                Button { answer: true; objectName: "add"; Layout.fillWidth: false; text: qsTr("Diary.Book") }
                IconButton { objectName: "edit"; iconName: "edit"; filled: true }
                Button { answer: true; objectName: "remove"; Layout.fillWidth: false; kind: "danger"; text: qsTr("Diary.Remove") }
            }
            Effects { objectName: "effects" }
        }
    }
    EmptyState { objectName: "noRoom"; iconName: "event_busy"; text: qsTr("Diary.NoRoom") }
}
