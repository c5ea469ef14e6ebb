import QtQuick
import QtQuick.Layouts
import "../kit"
import "../squad"

// See TransferMarket_Panel.
SearchPage {
    choices: GridLayout {
        id: filter
        objectName: "filter"

        readonly property bool banded: Theme.portrait

        columns: 2
        columnSpacing: 8
        rowSpacing: 6

        Field { choice: "position"; caption: qsTr("Filter.Position"); Layout.columnSpan: 2 }
        Field { choice: "status"; caption: qsTr("Filter.Availability") }
        Field { choice: "interest"; caption: qsTr("Filter.InterestedOrLoanable") }
        Field { choice: "minAge"; caption: qsTr("Market.MinAge"); visible: !filter.banded }
        Field { choice: "maxAge"; caption: qsTr("Market.MaxAge"); visible: !filter.banded }
        Field { choice: "minRating"; caption: qsTr("Market.MinRating"); visible: !filter.banded }
        Field { choice: "maxRating"; caption: qsTr("Market.MaxRating"); visible: !filter.banded }
        Field { choice: "ageBand"; caption: qsTr("Player.Age"); visible: filter.banded }
        Field { choice: "ratingBand"; caption: qsTr("Player.Rating"); visible: filter.banded }
        Field { choice: "region"; caption: qsTr("Filter.Region") }
        Field { choice: "order"; caption: qsTr("Market.Order") }
        Field { choice: "secondary"; caption: qsTr("Market.Secondary"); Layout.columnSpan: 2 }
    }

    PlayerTable {}
}
