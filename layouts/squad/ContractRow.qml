import QtQuick
import QtQuick.Layouts
import "../kit"

// A player's terms, with the buttons that list and lend him; see PlayerInfoEntry.
TableRow {
    id: row

    property bool ours

    GridLayout {
        columns: Theme.portrait ? 1 : 2
        columnSpacing: Theme.gap
        rowSpacing: 4

        RowLayout {
            spacing: Theme.portrait ? 8 : Theme.gap

            Portrait { objectName: "avatar" }
            Named { Label { objectName: "status"; kind: "quiet" } }
            Position { visible: !Theme.portrait }
            Cell { objectName: "expiry"; span: 44; align: "right" }
            Cell { objectName: "wage"; span: 76; align: "right" }
            Cell { objectName: "value"; span: 104; align: "right"; visible: !Theme.portrait }
            Rating {}
        }
        RowLayout {
            visible: row.ours
            Layout.fillWidth: Theme.portrait
            Layout.preferredWidth: Theme.portrait ? -1 : 290
            Layout.minimumWidth: Theme.portrait ? 0 : 290
            spacing: 6

            Spacer {}
            Button { objectName: "loan"; implicitHeight: Theme.touch; leftPadding: 10 }
            Button { objectName: "sell"; implicitHeight: Theme.touch; leftPadding: 10 }
        }
    }
}
