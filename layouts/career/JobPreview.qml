import QtQuick
import QtQuick.Layouts
import "../kit"

// What a job would be like; see JobPreview.
ColumnLayout {
    Layout.fillWidth: true
    spacing: Theme.gap

    ClubBanner { objectName: "banner" }
    Columns {
        columnSpacing: 24
        Stack {
            spacing: 4
            Label { kind: "heading"; text: qsTr("Overview.TheClub") }
            RowLayout {
                Label { kind: "quiet"; text: qsTr("Jobs.Difficulty") }
                Stars { objectName: "stars"; size: 18 }
            }
            Rated { objectName: "squadRating"; caption: qsTr("Overview.SquadRating") }
            Rated { objectName: "staffRating"; caption: qsTr("Overview.StaffRating") }
            Facts { objectName: "club" }
            Faces { objectName: "staff"; Layout.topMargin: 8 }
        }
        Stack {
            spacing: 4
            Label { kind: "heading"; text: qsTr("Area.Finances") }
            Facts { objectName: "money" }
            Label { kind: "quiet"; wrap: true; text: qsTr("Overview.BackRoom") }
            Label { objectName: "budgetFollows"; kind: "quiet"; wrap: true; text: qsTr("Overview.BackRoomBudget") }
            Label { objectName: "terms"; kind: "heading"; wrap: true; text: qsTr("Overview.YourTerms"); Layout.topMargin: 8 }
            Facts { objectName: "pay" }
            Label { objectName: "unpaid"; kind: "quiet"; tone: "poor"; wrap: true; text: qsTr("Overview.Unpaid") }
        }
    }
}
