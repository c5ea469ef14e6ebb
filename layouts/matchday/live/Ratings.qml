import QtQuick
import QtQuick.Layouts
import "../../kit"

MatchPage {
    id: ratings
    // In one column, page 1 has the user's side and page 2 the opponent's.
    readonly property bool oneColumn: Theme.portrait
    property int page: 1
    property bool atHome: true
    property string opponents
    property bool anyAssist
    readonly property bool homePage: atHome === (page === 1)

    scoreboard.compact: !Theme.portrait

    actions: [
        IconButton { objectName: "back"; iconName: "arrow_back"; filled: true },
        Row {
            visible: !Theme.portrait
            leftPadding: Theme.gap
            spacing: 6
            Icon { text: "star"; tone: "caution"; size: 18 }
            Label { kind: "quiet"; text: qsTr("Live.StarPlayer"); rightPadding: Theme.gap }
            Icon { visible: ratings.anyAssist; text: "call_made"; tone: "info"; size: 18 }
            Label { visible: ratings.anyAssist; kind: "quiet"; text: qsTr("Live.Assist") }
        },
        Spacer { visible: !Theme.portrait },
        // In one column the first page leads on to the opponents' side.
        Button {
            objectName: "continue"
            kind: "main"
            fill: Theme.portrait
            text: ratings.oneColumn && ratings.page === 1 && ratings.opponents !== "" ? ratings.opponents : qsTr("Continue")
            iconName: "arrow_forward"
        }
    ]

    component Side: Card {
        stretch: true
        padding: Theme.portrait ? 8 : Theme.gap
        spacing: 4

        RowLayout {
            Layout.fillHeight: false
            spacing: 10

            Art { objectName: "crest"; size: 26 }
            Cell { objectName: "club"; kind: "strong"; font.capitalization: Font.AllUppercase }
            Cell { span: 150; kind: "quiet"; align: "right"; text: qsTr("Live.Ability"); visible: !Theme.portrait }
            Cell { span: Theme.portrait ? 68 : 70; kind: "quiet"; align: "centre"; text: qsTr("Live.Fitness") }
            // As wide as the rows' rating column (RatingRow.ratingSpan); two lines where portrait has no room for one.
            Cell { span: Theme.portrait ? 76 : 100; kind: "quiet"; align: "centre"; wrap: Theme.portrait; text: qsTr("Live.Rating") }
        }
        Scroll {
            stretch: true
            Rows { objectName: "players"; Layout.fillHeight: true; Layout.alignment: Qt.AlignTop; row: RatingRow {} }
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Side { objectName: "homeSide"; visible: !ratings.oneColumn || ratings.homePage }
        Side { objectName: "awaySide"; visible: !ratings.oneColumn || !ratings.homePage }
    }
}
