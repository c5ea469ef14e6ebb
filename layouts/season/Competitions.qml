import QtQuick
import QtQuick.Layouts
import "../kit"
import "../messages" as Messages

Page {
    id: page

    // "league", "groups" or "bracket"
    property string view
    property string trophy
    property string competitionName
    property bool matchesAhead
    // False while no game of the table shown has been played: its lines are all zeros.
    property bool started: true

    subtitle: competitionName
    actions: [
        Button { objectName: "history"; fill: Theme.portrait; text: qsTr("Tables.PastWinners") },
        Button { objectName: "rules"; fill: Theme.portrait; text: qsTr("Tables.Rules") }
    ]

    Columns {
        acrossInPortrait: 2
        rowSpacing: 4
        Dropdown { objectName: "country"; Layout.preferredWidth: Theme.portrait ? 1 : 4; leftPadding: Theme.portrait ? 8 : 14; rightPadding: Theme.portrait ? 4 : 8 }
        Dropdown { objectName: "competition"; Layout.preferredWidth: Theme.portrait ? 1 : 5; leftPadding: Theme.portrait ? 8 : 14; rightPadding: Theme.portrait ? 4 : 8 }
        Messages.ShareButtons { objectName: "share"; Layout.preferredWidth: 4; Layout.columnSpan: Theme.portrait ? 2 : 1 }
    }
    Columns {
        objectName: "league"
        visible: page.view === "league"
        Layout.fillHeight: true

        Card {
            Layout.preferredWidth: 9
            stretch: true
            padding: 8
            spacing: 2

            Standing { header: true }
            List { objectName: "table"; implicitHeight: 100; row: Standing {} }
            Label {
                visible: !page.started
                Layout.topMargin: 4
                kind: "quiet"
                wrap: true
                text: qsTr("Tables.NotStarted")
            }
            Flow {
                objectName: "zones"

                property Component row: Chip { soft: true }

                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: 4
            }
        }
        Card {
            visible: !Theme.portrait
            Layout.preferredWidth: 4
            stretch: true

            Label { visible: page.matchesAhead; kind: "heading"; text: qsTr("Tables.MatchDay") }
            Scroll {
                visible: page.matchesAhead
                Rows {
                    objectName: "matchDay"
                    row: TableRow {
                        tappable: false
                        spacing: 6
                        Cell { objectName: "home"; kind: "quiet"; tone: "normal"; align: "right" }
                        Label { objectName: "score"; kind: "quiet"; align: "centre"; fill: false; Layout.minimumWidth: 16 }
                        Cell { objectName: "away"; kind: "quiet"; tone: "normal" }
                    }
                }
            }
            ColumnLayout {
                visible: !page.matchesAhead
                spacing: 8
                Spacer {}
                // Painted only where it is seen: in landscape, and with no match day to show instead.
                Art { picture: visible ? page.trophy : ""; size: 200; Layout.alignment: Qt.AlignHCenter }
                Label { kind: "title"; align: "centre"; wrap: true; text: page.competitionName }
                Label { kind: "quiet"; align: "centre"; wrap: true; text: qsTr("Tables.NoMatchDay") }
                Spacer {}
            }
        }
    }
    Label {
        visible: page.view === "groups" && !page.started
        kind: "quiet"
        wrap: true
        text: qsTr("Tables.GroupsNotStarted")
    }
    Scroll {
        visible: page.view === "groups"

        Rows {
            objectName: "groups"
            columns: Theme.portrait ? 1 : 2
            spacing: Theme.gap
            row: Card {
                id: group

                property string name

                padding: 8
                spacing: 0

                Standing { header: true; text: group.name }
                Rows { objectName: "clubs"; row: Standing { showsClimb: false } }
            }
        }
    }
    Bracket { objectName: "bracket"; visible: page.view === "bracket"; trophy: page.trophy }
}
