import QtQuick
import QtQuick.Layouts
import "../kit"

// Clubs to apply to; see JobList.
List {
    emptyIcon: "work_off"
    emptyText: qsTr("Jobs.None")
    row: TableRow {
        id: job
        property bool open: true
        Art { objectName: "crest"; size: 44 }
        ColumnLayout {
            spacing: 1
            Label { objectName: "name"; kind: "strong" }
            RowLayout {
                Art { objectName: "flag"; implicitWidth: 18; implicitHeight: 12 }
                Label { objectName: "league"; kind: "quiet" }
            }
            Label { objectName: "target"; kind: "quiet"; visible: job.open }
            Label { objectName: "required"; kind: "quiet"; tone: "poor"; visible: !job.open }
        }
        Art { objectName: "shirt"; size: 36; visible: !Theme.portrait }
        ColumnLayout {
            Layout.fillWidth: false
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Icon { size: 20; text: job.open ? "check_circle" : "lock"; tone: job.open ? "good" : "poor" }
                Chip { objectName: "rating" }
            }
            Stars { objectName: "stars"; size: 14 }
        }
    }
}
