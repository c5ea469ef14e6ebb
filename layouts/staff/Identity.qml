import QtQuick
import QtQuick.Layouts
import "../kit"

// See StaffDataCard.
TallCard {
    objectName: "profile"
    spacing: Theme.portrait ? 2 : 6

    RowLayout {
        spacing: Theme.gap
        Layout.bottomMargin: 6

        Portrait { objectName: "avatar"; size: Theme.portrait ? 84 : 104 }
        ColumnLayout {
            spacing: 2

            RowLayout {
                Label { objectName: "name"; kind: "title" }
                Chip { objectName: "rating"; implicitWidth: 32 }
            }
            RowLayout {
                Art { objectName: "badge"; size: 20 }
                Label { objectName: "club"; kind: "quiet" }
            }
            RowLayout {
                Icon { objectName: "levelBadge"; size: 20; tone: "info" }
                Label { objectName: "level"; kind: "quiet" }
            }
        }
    }
    Stat { objectName: "role"; caption: qsTr("Staff.Role") }
    Stat { objectName: "age"; caption: qsTr("Player.Age") }
    Stat { objectName: "nation"; caption: qsTr("Mail.Nationality") }
    RowLayout {
        Stat { objectName: "morale"; caption: qsTr("Player.Morale") }
        Mood { objectName: "mood"; Layout.rightMargin: -8 }
    }
    Stat { objectName: "wage"; caption: qsTr("Player.Wage") }
    RowLayout {
        Stat { objectName: "ends"; caption: qsTr("Mail.ContractEnds") }
        Chip { objectName: "status"; soft: true }
    }
    RowLayout {
        Stat { objectName: "agentName"; caption: qsTr("Talks.Agent") }
        Portrait { objectName: "agentAvatar"; size: 28 }
    }
    Label { objectName: "joined"; kind: "quiet" }
}
