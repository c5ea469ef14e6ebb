import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    id: page
    property bool editing: false
    property bool mine: false
    property string seasonTickets

    title: qsTr(editing ? "Overview.Editing" : "Overview.Title")
    actions: [
        Button { objectName: "sell"; kind: "danger"; fill: Theme.portrait; text: qsTr("Overview.Sell") },
        Button { objectName: "buy"; fill: Theme.portrait; text: qsTr("Overview.Buy") },
        Button { objectName: "apply"; kind: "main"; fill: Theme.portrait; text: qsTr("Overview.Apply") },
        Button { objectName: "editor"; kind: page.editing ? "main" : "quiet"; fill: Theme.portrait; text: qsTr(page.editing ? "Career.Done" : "Overview.Edit"); iconName: page.editing ? "check" : "edit" }
    ]

    Scroll {
        objectName: "scroll"
        fadeInto: Theme.page
        markAlways: true
        gutter: 14
        ClubBanner {
            objectName: "banner"
            Art { objectName: "awayKit"; implicitWidth: 48; implicitHeight: 72; visible: !Theme.portrait || page.editing }
            Portrait { objectName: "fan"; size: 64; visible: !Theme.portrait }
        }
        Flow {
            Layout.fillWidth: true
            visible: page.editing
            spacing: 8
            Button { objectName: "editName"; text: qsTr("Overview.EditName") }
            Button { objectName: "editGround"; text: qsTr("Overview.EditGround") }
            Button { objectName: "editKit"; text: qsTr("Kit.Home") }
            Button { objectName: "editAwayKit"; visible: page.mine; text: qsTr("Kit.Away") }
            Button { objectName: "editSquad"; text: qsTr("Area.Squad") }
            Button { objectName: "editStaff"; text: qsTr("Area.Staff") }
        }
        Columns {
            Stack {
                Card {
                    objectName: "job"
                    heading: qsTr("Overview.YourTerms")
                    spacing: 4
                    Chip { objectName: "criteria"; soft: true }
                    Rated { objectName: "ratingNeeded"; caption: qsTr("Overview.RatingNeeded") }
                    Facts { objectName: "pay" }
                    Label { objectName: "unpaid"; kind: "quiet"; tone: "poor"; wrap: true; text: qsTr("Overview.Unpaid") }
                }
                Card {
                    objectName: "confidence"
                    heading: qsTr("Overview.Confidence")
                    Rows { objectName: "meters"; spacing: 4; row: MeterRow {} }
                }
                Card {
                    heading: qsTr("Overview.TheClub")
                    spacing: 4
                    Rated { objectName: "reputation"; caption: qsTr("Profile.Reputation") }
                    Facts { objectName: "club" }
                    Button { objectName: "table"; fill: true; text: qsTr("Overview.Table") }
                    Button { objectName: "moreFans"; fill: true; text: qsTr("Overview.MoreFans") }
                }
            }
            Stack {
                Card {
                    heading: qsTr("Area.Squad")
                    spacing: 4
                    Rated { objectName: "squadRating"; caption: qsTr("Overview.SquadRating") }
                    Facts { objectName: "squad" }
                    Button { objectName: "viewSquad"; fill: true; text: qsTr("Overview.ViewSquad") }
                }
                Card {
                    heading: qsTr("Area.Staff")
                    Rated { objectName: "staffRating"; caption: qsTr("Overview.StaffRating") }
                    Faces { objectName: "staff" }
                    Button { objectName: "viewStaff"; fill: true; text: qsTr("Overview.ViewStaff") }
                }
            }
            Stack {
                Card {
                    heading: qsTr("Area.Finances")
                    spacing: 4
                    Facts { objectName: "money" }
                    Label { kind: "quiet"; wrap: true; visible: page.seasonTickets !== ""; text: page.seasonTickets }
                    Label { kind: "quiet"; wrap: true; visible: !page.mine && !page.editing; text: qsTr("Overview.BackRoom") }
                    Label { objectName: "budgetFollows"; kind: "quiet"; wrap: true; text: qsTr("Overview.BackRoomBudget") }
                }
                Card {
                    heading: qsTr("Overview.Ground")
                    spacing: 4
                    Facts { objectName: "ground" }
                    Rows { objectName: "levels"; spacing: 4; row: MeterRow { tone: "info" } }
                    Button { objectName: "facilities"; fill: true; Layout.topMargin: 8; text: qsTr("Overview.Develop") }
                }
            }
        }
    }
}
