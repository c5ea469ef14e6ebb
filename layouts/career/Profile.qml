import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    id: page
    property bool employed: false
    property bool hasAgent: false

    title: qsTr("Profile.Title")
    actions: [
        Button { objectName: "records"; fill: Theme.portrait; text: qsTr("Profile.Records") },
        Button { objectName: "saveAndQuit"; fill: Theme.portrait; text: qsTr("Profile.SaveAndExit"); iconName: "logout" }
    ]

    Scroll {
        fadeInto: Theme.page
        Columns {
            Stack {
                UserCard {
                    objectName: "user"
                    portraitSize: 88
                    MeterRow { objectName: "reputation"; caption: qsTr("Profile.Reputation") }
                    MeterRow { objectName: "tactical"; caption: qsTr("Profile.ManagerialRating") }
                    Label { kind: "quiet"; wrap: true; text: qsTr("Profile.RatingsExplained") }
                    Stat { objectName: "philosophy"; caption: qsTr("Profile.Philosophy") }
                    Button { objectName: "boostReputation"; fill: true; text: qsTr("Boost.Reputation") }
                    RowLayout {
                        spacing: 6
                        Button { objectName: "editFirstName"; fill: true; leftPadding: 6; text: qsTr("Director.FirstName") }
                        Button { objectName: "editSurname"; fill: true; leftPadding: 6; text: qsTr("Director.LastName") }
                        Button { objectName: "editAvatar"; fill: true; leftPadding: 6; text: qsTr("Portrait.Title") }
                    }
                }
                Card {
                    heading: qsTr("Profile.Agent")
                    RowLayout {
                        visible: page.hasAgent
                        spacing: Theme.gap
                        Portrait { objectName: "agentAvatar"; size: 56 }
                        ColumnLayout {
                            spacing: 2
                            Label { objectName: "agentName"; kind: "strong" }
                            Label { objectName: "agentExpiry"; kind: "quiet" }
                        }
                    }
                    Label { visible: !page.hasAgent; tone: "quiet"; wrap: true; text: qsTr("Profile.NoAgent") }
                    RowLayout {
                        spacing: 8
                        Button { objectName: "findJobs"; visible: page.hasAgent; fill: true; text: qsTr("Profile.FindJobs") }
                        Button { objectName: "hireAgent"; fill: true; text: qsTr(page.hasAgent ? "Profile.ChangeAgent" : "Profile.HireAgent") }
                    }
                }
            }
            Stack {
                Card {
                    heading: qsTr("Profile.Contract")
                    spacing: 4
                    RowLayout {
                        spacing: Theme.gap
                        Art { objectName: "crest" }
                        Label { objectName: "club"; kind: "speech"; font.weight: Font.Bold }
                        Button { objectName: "resign"; kind: "danger"; text: qsTr("Profile.Resign") }
                    }
                    Facts { objectName: "contract" }
                    Button { objectName: "switchRole"; fill: true; iconName: "sports" }
                }
                Card {
                    heading: qsTr("Profile.Delegation")
                    visible: page.employed
                    spacing: 0
                    Rows {
                        objectName: "delegation"
                        row: TableRow {
                            Cell { objectName: "duty"; kind: "quiet" }
                            Label { objectName: "who"; kind: "strong"; fill: false }
                            Icon { text: "swap_horiz"; tone: "good"; size: 20 }
                        }
                    }
                    Facts { objectName: "promises"; Layout.topMargin: 8; Layout.leftMargin: 4; Layout.rightMargin: 4 }
                }
            }
            Stack {
                Card {
                    objectName: "press"
                    heading: qsTr("Profile.Press")
                    Rows { objectName: "statements"; spacing: 8; row: Button { fill: true } }
                }
                Card {
                    heading: qsTr("Area.Career")
                    spacing: 4
                    Label { objectName: "matchStats"; kind: "strong"; wrap: true }
                    Facts { objectName: "honours"; columns: 2 }
                    Facts { objectName: "dealings" }
                }
                Card {
                    heading: qsTr("Profile.History")
                    Label { objectName: "noHistory"; tone: "quiet"; wrap: true; text: qsTr("Profile.NoHistory") }
                    Rows {
                        objectName: "history"
                        row: TableRow {
                            Art { objectName: "crest"; size: 40 }
                            ColumnLayout {
                                spacing: 1
                                Label { objectName: "club"; kind: "strong" }
                                Label { objectName: "dates"; kind: "quiet" }
                                Label { objectName: "results"; kind: "quiet"; wrap: true }
                            }
                        }
                    }
                }
            }
        }
    }
}
