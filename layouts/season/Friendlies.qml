import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    id: chooser

    // Every row's button is as wide as the longer of its two captions needs, so that neither is cut and the column stays even.
    readonly property real bookWidth: Math.max(120, Math.ceil(Math.max(homeWord.advanceWidth, awayWord.advanceWidth)) + 2 * 8 + 2)

    title: qsTr("Diary.Friendly")
    tall: true

    Label { id: probe; kind: "strong"; visible: false }
    TextMetrics { id: homeWord; font: probe.font; text: qsTr("Diary.AtHome") }
    TextMetrics { id: awayWord; font: probe.font; text: qsTr("Diary.Away") }

    Label { objectName: "order"; kind: "quiet"; wrap: true }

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
            Button { objectName: "book"; leftPadding: 8; Layout.minimumWidth: chooser.bookWidth; Layout.maximumWidth: chooser.bookWidth; Layout.rightMargin: 8 }
        }
    }
}
