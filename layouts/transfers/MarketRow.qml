import QtQuick
import QtQuick.Layouts
import "../kit"
import "../squad"

// See TransferMarketListItem.
TableRow {
    id: marketRow

    spacing: 8

    Item {
        implicitWidth: 44
        implicitHeight: 44

        Portrait { objectName: "avatar" }
        Portrait { objectName: "lister"; size: 20; x: 27; y: 27 }
    }
    ColumnLayout {
        spacing: 0

        Named {
            id: named

            Art { objectName: "badge"; size: 16 }
            Label { objectName: "club"; kind: "quiet" }
        }
        Label { objectName: "listedBy"; kind: "quiet"; tone: "info"; visible: text !== "" }
    }
    // In portrait the position and the age join the club under the name, which then has the room to be read whole.
    GridLayout {
        parent: Theme.portrait ? named.detailsRow : marketRow.contentItem
        Layout.fillWidth: false
        // As wide as its heading, which names both.
        Layout.preferredWidth: Theme.portrait ? -1 : 86
        columns: Theme.portrait ? 2 : 1
        columnSpacing: 6
        rowSpacing: 0

        Position { Layout.alignment: Theme.portrait ? Qt.AlignLeft : Qt.AlignHCenter }
        Label { objectName: "age"; kind: "quiet"; align: "centre"; fill: false; Layout.alignment: Theme.portrait ? Qt.AlignLeft : Qt.AlignHCenter }
    }
    // Wide enough for the longest nation, such as Northern Ireland, whole.
    TwoLines { upper: "nation"; lower: "style"; span: 136; shrink: false; visible: !Theme.portrait }
    ColumnLayout {
        visible: !Theme.portrait
        Layout.fillWidth: false
        Layout.preferredWidth: 116
        Layout.maximumWidth: 116
        spacing: 0

        Label { objectName: "status"; kind: "quiet"; shrink: false }
        RowLayout {
            Label { objectName: "ends"; kind: "quiet"; fill: false }
            Label { objectName: "loanable"; kind: "quiet"; tone: "info"; text: qsTr("Loan") }
        }
    }
    TwoLines { upper: "value"; lower: "wage"; span: Theme.portrait ? 96 : 124; align: "right"; shrink: true }
    GridLayout {
        Layout.fillWidth: false
        columns: Theme.portrait ? 1 : 2
        columnSpacing: Theme.gap
        rowSpacing: 2

        Rating { Layout.leftMargin: Theme.portrait ? 0 : 8 }
        Icon { objectName: "interest"; size: Theme.portrait ? 14 : 20; Layout.alignment: Qt.AlignCenter }
    }
}
