import QtQuick
import QtQuick.Layouts
import "../kit"

// A competition's name above its matches of one day; see DayFixtures.
Card {
    component ClubName: Cell {
        kind: Theme.portrait ? "quiet" : "body"
        tone: "normal"
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.tinyText
    }

    stretch: true
    padding: Theme.portrait ? 8 : Theme.padding

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        Art { objectName: "competitionBadge"; size: Theme.touch }
        // A cup's name and round are read whole, on two lines where one is too short.
        Label { objectName: "competitionName"; kind: "strong"; wrap: true }
    }
    List {
        objectName: "fixtures"
        emptyText: qsTr("LineUp.NoMatch")
        row: TableRow {
            tappable: false
            spacing: Theme.portrait ? 6 : 12

            ClubName { objectName: "home"; align: "right" }
            Art { objectName: "homeCrest"; size: Theme.portrait ? 24 : 28 }
            Label { objectName: "score"; kind: "strong"; align: "centre"; fill: false; Layout.minimumWidth: 36 }
            Art { objectName: "awayCrest"; size: Theme.portrait ? 24 : 28 }
            ClubName { objectName: "away" }
        }
    }
}
