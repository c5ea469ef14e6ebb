import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    // In portrait there is room only for the figure that the list goes by.
    component Count: Tally {
        property int statistic: -1
        readonly property bool ranking: statistic === choice.selected

        span: 72
        kind: ranking ? "strong" : "body"
        tone: ranking ? "good" : "normal"
        visible: ranking || !Theme.portrait
    }
    component Caption: Count { kind: "heading"; tone: ranking ? "good" : "quiet" }

    title: qsTr("Leaders.Title")

    GridLayout {
        Layout.fillHeight: false
        columns: Theme.portrait ? 2 : 5
        columnSpacing: 8
        rowSpacing: 8

        Item {
            visible: !Theme.portrait
            implicitWidth: 48
            implicitHeight: 32
            Art { objectName: "flag"; anchors.fill: parent }
        }
        Dropdown { objectName: "country"; Layout.preferredWidth: 1 }
        Art { objectName: "leagueBadge"; visible: !Theme.portrait }
        Dropdown { objectName: "tier"; Layout.preferredWidth: 1 }
        Dropdown { id: choice; objectName: "statistic"; Layout.preferredWidth: 1; Layout.columnSpan: Theme.portrait ? 2 : 1 }
    }
    Card {
        stretch: true
        padding: Theme.portrait ? 8 : Theme.gap
        spacing: 0

        TableHeader {
            Heading { text: qsTr("Squad.Player") }
            Caption { statistic: 0; text: qsTr("Played") }
            Caption { statistic: 3; text: qsTr("Goals") }
            Caption { statistic: 4; text: qsTr("Leaders.PerGame") }
            Caption { statistic: 2; text: qsTr("SHOTS") }
            Caption { statistic: 1; text: qsTr("Assists") }
            Caption { statistic: 5; text: qsTr("Leaders.Star") }
            Caption { text: qsTr("Leaders.Passing") }
            Caption { text: qsTr("Player.Fouls") }
        }
        List {
            objectName: "list"
            emptyText: qsTr("Squad.Nobody")
            row: TableRow {
                Cell { objectName: "place"; kind: "quiet"; span: 18; align: "right" }
                Portrait { objectName: "avatar" }
                Named {
                    Art { objectName: "badge"; size: 16 }
                    Label { objectName: "club"; kind: "quiet" }
                }
                Position { visible: !Theme.portrait }
                Rating {}
                Count { objectName: "played"; statistic: 0 }
                Count { objectName: "goals"; statistic: 3 }
                Count { objectName: "goalsPerGame"; statistic: 4 }
                Count { objectName: "shots"; statistic: 2 }
                Count { objectName: "assists"; statistic: 1 }
                Count { objectName: "stars"; statistic: 5 }
                Count { objectName: "passing" }
                Count { objectName: "fouls" }
            }
        }
        // The goals cell holds two figures, and the list goes by the one in brackets.
        Label { kind: "quiet"; wrap: true; topPadding: 8; text: qsTr("Leaders.GoalsNote") }
    }
}
