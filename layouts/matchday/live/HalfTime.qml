import QtQuick
import QtQuick.Layouts
import "../../kit"

MatchPage {
    property alias talk: review.talk

    actions: [
        Spacer { visible: !Theme.portrait },
        Button { objectName: "makeChanges"; text: qsTr("Live.MakeChanges"); iconName: "swap_vert" },
        Button { objectName: "resume"; kind: "main"; fill: Theme.portrait; iconName: "play_arrow" }
    ]

    Review {
        id: review
        heading: qsTr("Live.TeamTalk")

        StaffWord {
            objectName: "manager"
            stretch: !Theme.portrait && !choosing
            Layout.maximumHeight: choosing ? Number.POSITIVE_INFINITY : 220
            role: qsTr("Manager")
        }
        StaffWord { objectName: "assistant"; stretch: !Theme.portrait; Layout.maximumHeight: 220; role: qsTr("Live.Assistant") }
        StaffWord { objectName: "scientist"; stretch: !Theme.portrait; Layout.maximumHeight: 220; role: qsTr("SportsScientist") }
    }
}
