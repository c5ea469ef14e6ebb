import QtQuick
import QtQuick.Layouts
import "../kit"

// A player's profile. Its four sections stand side by side in landscape, and behind tabs in portrait.
Page {
    id: page

    property bool canBrowse
    property bool hasActions

    component Section: Stack {
        property int number

        Layout.fillHeight: true
        visible: !Theme.portrait || sections.selected === number
    }
    component Part: Card { padding: Theme.gap }
    component Count: Figure { align: "centre" }

    margin: parent && Theme.root && parent.width === Theme.root.width ? Theme.gap : 0
    // Listing a player or offering him a contract is not to be done by a finger tapping on where the button that
    // opened the page was: in portrait, where that was at the foot, the actions stand under the title.
    asks: true
    actions: [
        IconButton { objectName: "previous"; iconName: "chevron_left"; steps: true; visible: page.canBrowse && !Theme.portrait },
        IconButton { objectName: "next"; iconName: "chevron_right"; steps: true; visible: page.canBrowse && !Theme.portrait },
        Button { objectName: "shortlist"; fill: Theme.portrait },
        Button { objectName: "loan"; fill: Theme.portrait },
        Button { objectName: "sell"; fill: Theme.portrait },
        Button { objectName: "renew"; kind: "main"; fill: Theme.portrait; text: qsTr("Offer Contract") },
        Button { objectName: "approach"; kind: "main"; fill: Theme.portrait }
    ]

    Scroll {
        objectName: "body"
        stretch: true
        spacing: Theme.portrait ? 4 : Theme.gap

        ProfileHeader { objectName: "header" }
        TabBar {
            id: sections
            objectName: "sections"
            visible: Theme.portrait
            options: [qsTr("Player.Ability"), qsTr("Player.Form"), qsTr("Player.Report"), qsTr("Player.Actions")]
        }

        Columns {
            Layout.fillHeight: true

            Section {
                number: 0

                Skills { objectName: "skills" }
                Part {
                    objectName: "positions"
                    stretch: true
                    spacing: 4

                    PositionMap { objectName: "pitch" }
                    // The positions worth learning can be a long list: when they do not fit beside their caption, they
                    // go under it whole rather than cut it short.
                    GridLayout {
                        id: couldLearn
                        objectName: "couldLearn"
                        property alias text: couldLearnFigure.text
                        readonly property bool stacked: couldLearnCaption.implicitWidth + columnSpacing
                                                        + couldLearnFigure.implicitWidth > width
                        Layout.fillWidth: true
                        Layout.fillHeight: false
                        Layout.minimumHeight: 26
                        columns: stacked ? 1 : 2
                        columnSpacing: 8
                        rowSpacing: 0

                        Label { id: couldLearnCaption; kind: "quiet"; text: qsTr("Player.CouldLearn") }
                        Label {
                            id: couldLearnFigure
                            kind: "strong"
                            wrap: couldLearn.stacked
                            align: couldLearn.stacked ? "left" : "right"
                            fill: couldLearn.stacked
                            Layout.maximumWidth: couldLearn.stacked ? Infinity : Math.ceil(implicitWidth)
                        }
                    }
                    Label { objectName: "couldLearnNote"; kind: "quiet"; wrap: true; text: qsTr("Player.CouldLearnNote") }
                }
            }
            Section {
                number: 1

                Part {
                    objectName: "condition"
                    heading: qsTr("Player.Condition")
                    Layout.fillHeight: !season.visible
                    spacing: 4

                    MeterRow { objectName: "fitness"; caption: qsTr("Player.Fitness") }
                    MeterRow { objectName: "sharpness"; caption: qsTr("Player.Sharpness") }
                    RowLayout {
                        Layout.topMargin: 6
                        Stat { objectName: "mood"; caption: qsTr("Player.Morale") }
                        Mood { objectName: "morale"; Layout.rightMargin: -8 }
                    }
                    RowLayout {
                        Label { kind: "quiet"; text: qsTr("Player.Form") }
                        Form { objectName: "recentForm"; row: Chip { soft: true } }
                        Chip { objectName: "averageForm" }
                    }
                }
                Part {
                    id: season
                    objectName: "season"
                    heading: qsTr("Player.Season")
                    Layout.fillHeight: true

                    GridLayout {
                        columns: 3
                        rowSpacing: 14
                        columnSpacing: 4

                        Count { objectName: "played"; caption: qsTr("Played") }
                        Count { objectName: "subbed"; caption: qsTr("Player.AsSub") }
                        Count { objectName: "stars"; caption: qsTr("StarPlayer") }
                        Count { objectName: "goals"; caption: qsTr("Goals") }
                        Count { objectName: "leagueGoals"; caption: qsTr("Player.LeagueGoals") }
                        Count { objectName: "shots"; caption: qsTr("SHOTS") }
                        Count { objectName: "passes"; caption: qsTr("Player.Passes") }
                        Count { objectName: "completed"; caption: qsTr("Player.Completed") }
                        Count { objectName: "passSuccess"; caption: qsTr("Player.Accuracy") }
                        Count { objectName: "assists"; caption: qsTr("Assists") }
                        Count { objectName: "fouls"; caption: qsTr("Player.Fouls") }
                        RowLayout {
                            Layout.preferredWidth: 1
                            spacing: 0
                            Count { objectName: "yellows"; caption: qsTr("Player.Yellow"); tone: "caution"; Layout.preferredWidth: 1 }
                            Count { objectName: "reds"; caption: qsTr("Player.Red"); tone: "bad"; Layout.preferredWidth: 1 }
                        }
                    }
                }
            }
            Section {
                number: 2

                Part {
                    id: report
                    objectName: "report"
                    Layout.fillHeight: true

                    RowLayout {
                        spacing: 8
                        Portrait { objectName: "speaker"; size: 40 }
                        ColumnLayout {
                            spacing: 0
                            Label { objectName: "speakerRole"; kind: "heading" }
                            Label { objectName: "speakerName"; kind: "strong" }
                        }
                    }
                    Rows {
                        objectName: "lines"
                        spacing: 8
                        row: RowLayout {
                            property alias text: words.text

                            spacing: 8
                            Icon { objectName: "icon"; size: 18; Layout.alignment: Qt.AlignTop }
                            Label { id: words; kind: "quiet"; tone: "normal"; wrap: true }
                        }
                    }
                }
                Character { objectName: "character"; Layout.fillHeight: !report.visible }
            }
            Section {
                number: 3

                Part {
                    heading: Theme.portrait ? "" : qsTr("Player.Actions")
                    stretch: true
                    spacing: 4

                    // Beside the other sections a long list scrolls by itself, so that they stay in view.
                    Scroll {
                        objectName: "actionList"
                        Layout.preferredHeight: Theme.portrait ? implicitHeight : 100
                        interactive: !Theme.portrait
                        spacing: 8

                        Rows { objectName: "actionRows"; row: ActionRow {} }
                        Label { id: whyNot; objectName: "whyNot"; kind: "quiet"; wrap: true }
                        Label { visible: !page.hasActions && whyNot.text === ""; kind: "quiet"; wrap: true; text: qsTr("Player.NothingToDo") }
                    }
                }
                Part {
                    objectName: "dealings"
                    spacing: 4

                    RowLayout {
                        spacing: 8
                        Portrait { objectName: "agent"; size: 40 }
                        ColumnLayout {
                            spacing: 0
                            Label { kind: "heading"; text: qsTr("Player.Agent") }
                            Label { objectName: "agentName"; kind: "strong" }
                        }
                    }
                    // The agent's terms are weighed against the user's own club's money, not the agent's.
                    ColumnLayout {
                        objectName: "budgets"
                        spacing: 0
                        Layout.topMargin: 6
                        Label { kind: "heading"; text: qsTr("Player.YourBudgets") }
                        Label { objectName: "funds"; kind: "strong"; wrap: true }
                        Label { objectName: "wageRoom"; kind: "strong"; wrap: true }
                    }
                }
            }
        }
    }
}
