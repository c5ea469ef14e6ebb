import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    title: qsTr("Diary.Friendly")
    tall: true

    List {
        objectName: "teams"
        emptyText: qsTr("Diary.NoOpponent")
        emptyIcon: "event_busy"
        row: RowLayout {
            height: 60
            spacing: Theme.gap

            Art { objectName: "crest"; size: 40 }
            ColumnLayout {
                spacing: 2
                Label { objectName: "name"; kind: "strong" }
                RowLayout {
                    Art { objectName: "flag"; implicitWidth: 21; implicitHeight: 14 }
                    Label { objectName: "league"; kind: "quiet" }
                }
            }
            Button { objectName: "book"; leftPadding: 8; Layout.minimumWidth: 120; Layout.maximumWidth: 120; Layout.rightMargin: 8 }
        }
    }
}
