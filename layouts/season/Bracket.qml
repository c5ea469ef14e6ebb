import QtQuick
import QtQuick.Layouts
import "../kit"

// The last four rounds of a cup; see KnockoutDisplay.
Scroll {
    id: bracket

    property bool drawn
    property string trophy

    component Side: Rectangle {
        id: side

        property bool mine
        property bool twoLegs
        property real legWidth: 18
        property real secondLegWidth: legWidth
        // The side that the tie sent through, and whether away goals did.
        property bool through
        property bool onAwayGoals

        Layout.fillWidth: true
        implicitHeight: Theme.portrait ? 28 : 21
        radius: 4
        color: mine ? Theme.faded(Theme.clubShade, 0.6) : "transparent"

        RowLayout {
            anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
            Art { objectName: "crest"; size: side.height - 3 }
            Cell { objectName: "name"; kind: Theme.portrait ? "body" : "quiet"; tone: "normal"; font.weight: side.through ? Font.Bold : Font.Normal }
            Label { visible: side.onAwayGoals; kind: "quiet"; fill: false; font.pixelSize: 11; text: qsTr("Tables.OnAwayGoals") }
            Label { objectName: "firstLeg"; kind: "strong"; align: "right"; fill: false; Layout.minimumWidth: side.legWidth }
            Label { objectName: "secondLeg"; kind: "strong"; align: "right"; fill: false; Layout.minimumWidth: side.secondLegWidth; visible: side.twoLegs }
        }
    }

    component Round: ColumnLayout {
        id: round

        property alias heading: headingLabel.text
        property bool fed: true
        property string trophy
        // Set when the round is played over two legs: its score columns are headed by the legs.
        property bool twoLegs
        // Set when the second score of a tie is a replay of a drawn match, not a second leg.
        property bool replays
        // Each score column is as wide as its own heading, so that a long one takes no more room than it needs.
        readonly property real legWidth: Math.max(28, firstLegHeading.implicitWidth + 4)
        readonly property real secondLegWidth: Math.max(28, secondLegHeading.implicitWidth + 4)

        // A round with two scores a tie gives its names the room that the second score takes; the final, one tie
        // under the trophy, has the room to write its two clubs whole.
        Layout.preferredWidth: twoLegs ? 1.35 : trophy ? 1.15 : 1
        spacing: 2

        RowLayout {
            Layout.fillWidth: true
            Layout.rightMargin: 7
            Label { id: headingLabel; kind: "heading" }
            Label { id: firstLegHeading; kind: "heading"; align: "right"; fill: false; visible: round.twoLegs; Layout.preferredWidth: round.legWidth; text: round.replays ? qsTr("Tables.Match") : Theme.portrait ? qsTr("Tables.FirstLeg") : qsTr("Tables.FirstLegShort") }
            Label { id: secondLegHeading; kind: "heading"; align: "right"; fill: false; visible: round.twoLegs; Layout.preferredWidth: round.secondLegWidth; text: round.replays ? qsTr("Tables.Replay") : Theme.portrait ? qsTr("Tables.SecondLeg") : qsTr("Tables.SecondLegShort") }
        }
        Rows {
            objectName: "ties"
            Layout.fillHeight: true
            row: Item {
                id: tie

                property bool twoLegs

                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: box.height + 4

                Rectangle { visible: round.fed && !Theme.portrait; x: -14; y: parent.height / 4; width: 2; height: parent.height / 2; color: Theme.line }
                Rectangle { visible: !Theme.portrait; x: round.fed ? -14 : 0; width: parent.width - x + (round.trophy ? 0 : 16); height: 2; anchors.verticalCenter: parent.verticalCenter; color: Theme.line }
                Art { visible: !Theme.portrait; picture: round.trophy; size: 150; anchors { horizontalCenter: box.horizontalCenter; bottom: box.top; bottomMargin: 8 } }
                Rectangle {
                    id: box
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: sides.implicitHeight + 6
                    radius: 8
                    color: Theme.card
                    border.color: Theme.line

                    ColumnLayout {
                        id: sides
                        anchors { fill: parent; margins: 3 }
                        spacing: 0
                        Side { objectName: "home"; twoLegs: tie.twoLegs; legWidth: round.twoLegs ? round.legWidth : 18; secondLegWidth: round.twoLegs ? round.secondLegWidth : 18 }
                        Side { objectName: "away"; twoLegs: tie.twoLegs; legWidth: round.twoLegs ? round.legWidth : 18; secondLegWidth: round.twoLegs ? round.secondLegWidth : 18 }
                    }
                }
            }
        }
    }

    stretch: true
    spacing: 4

    Label { visible: !bracket.drawn; kind: "quiet"; wrap: true; text: qsTr("Tables.NotDrawn") }
    Columns {
        Layout.fillHeight: true
        columnSpacing: 28

        Round { objectName: "lastSixteen"; heading: qsTr("Tables.LastSixteen"); fed: false }
        Round { objectName: "quarterFinals"; heading: qsTr("Tables.QuarterFinals") }
        Round { objectName: "semiFinals"; heading: qsTr("Tables.SemiFinals") }
        Round { objectName: "final"; heading: qsTr("Cup.Final"); trophy: bracket.trophy }
    }
}
