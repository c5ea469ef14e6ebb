import QtQuick
import QtQuick.Layouts
import "../kit"
import "../transfers"

// See ManagerInteraction.
Dialog {
    title: qsTr("Staff.Instruct")

    Person { objectName: "manager" }
    Rows {
        objectName: "topics"
        row: TableRow {
            answer: true
            opacity: enabled ? 1 : 0.4

            Icon { objectName: "icon"; tone: "info" }
            ColumnLayout {
                spacing: 0
                Label { objectName: "topic"; kind: "strong" }
                Label { objectName: "hint"; kind: "quiet"; wrap: true }
            }
            RowLayout {
                objectName: "cost"
                Layout.fillWidth: false

                Art { picture: "points"; size: 20 }
                Label { objectName: "price"; kind: "strong"; fill: false }
            }
        }
    }
}
