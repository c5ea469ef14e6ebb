import QtQuick
import QtQuick.Layouts
import "../kit"
import "../squad"
import "../transfers"

// See StaffTransferMarket_Panel.
SearchPage {
    id: page

    // Between two seasons.
    property bool closed

    title: qsTr("Staff.Market")
    choices: GridLayout {
        objectName: "filter"
        columns: 2
        columnSpacing: 8
        rowSpacing: 6

        Field { choice: "role"; caption: qsTr("Staff.Role"); Layout.columnSpan: 2 }
        Field { choice: "suitability"; caption: qsTr("Staff.Suitability"); Layout.columnSpan: 2 }
        Field { choice: "contract"; caption: qsTr("Market.Contract") }
        Field { choice: "interest"; caption: qsTr("Filter.Interested") }
        Field { choice: "ratingBand"; caption: qsTr("Player.Rating") }
        Field { choice: "order"; caption: qsTr("Market.Order") }
        Field { choice: "style"; caption: qsTr("Staff.Style"); Layout.columnSpan: 2 }
    }

    EmptyState { visible: page.closed; iconName: "lock_clock"; text: qsTr("NoTransactions") }
    TableHeader {
        visible: !Theme.portrait && !page.closed
        spacing: 8

        Heading { text: qsTr("Staff.Candidate") }
        Heading { text: qsTr("Staff.Role"); span: 130 }
        Heading { text: qsTr("Squad.Age"); span: 42 }
        Heading { text: qsTr("Player.Style"); span: 110 }
        Heading { text: qsTr("Market.Contract"); span: 150 }
        Heading { text: qsTr("Squad.Rating"); span: 64 }
    }
    List {
        id: candidates
        objectName: "candidates"
        visible: !page.closed
        emptyText: qsTr("Staff.NoMatch")
        emptyIcon: "person_search"
        row: TableRow {
            spacing: 8

            Portrait { objectName: "avatar" }
            ColumnLayout {
                spacing: 0

                Label { objectName: "name"; kind: "strong" }
                RowLayout {
                    Art { objectName: "badge"; size: 16 }
                    Label { objectName: "club"; kind: "quiet" }
                }
            }
            TwoLines { upper: "role"; lower: "nation"; span: Theme.portrait ? 100 : 130; shrink: false }
            Cell { objectName: "age"; span: 42; visible: !Theme.portrait }
            TwoLines { upper: "style"; lower: "formation"; span: 110; shrink: false; visible: !Theme.portrait }
            ColumnLayout {
                visible: !Theme.portrait
                Layout.fillWidth: false
                Layout.preferredWidth: 150
                Layout.maximumWidth: 150
                spacing: 0

                Label { objectName: "wage" }
                RowLayout {
                    Label { objectName: "status"; kind: "quiet"; fill: false; shrink: false }
                    Label { objectName: "ends"; kind: "quiet"; visible: text !== "-" }
                }
            }
            Rating {}
            Icon { objectName: "interest"; size: 20; Layout.preferredWidth: 24 }
        }
    }
    InterestLegend { visible: !page.closed && candidates.rowCount > 0 }
}
