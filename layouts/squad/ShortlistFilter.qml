import QtQuick
import QtQuick.Layouts
import "../kit"

// See ShortlistFilterPanel. Set `columns` to suit the room.
GridLayout {
    id: filter

    Layout.fillWidth: true
    Layout.fillHeight: false
    columns: 2
    columnSpacing: 8
    rowSpacing: 8

    Field { choice: "position"; caption: qsTr("Filter.Position") }
    Field { choice: "age"; caption: qsTr("Player.Age") }
    Field { choice: "status"; caption: qsTr("Filter.Availability") }
    Field { choice: "interest"; caption: qsTr("Filter.InterestedOrLoanable") }
    Field { choice: "style"; caption: qsTr("Player.Style") }
    Field { choice: "region"; caption: qsTr("Filter.Region") }
    Field { choice: "order"; caption: qsTr("Player.Rating") }
    Field { choice: "listedBy"; caption: qsTr("Filter.ListedBy") }
    Button { objectName: "removeFiltered"; kind: "danger"; fill: true; Layout.columnSpan: filter.columns; text: qsTr("Filter.RemoveShown") }
}
