import QtQuick
import QtQuick.Layouts
import "../../kit"
import ".."

MatchPage {
    property alias talk: review.talk

    actions: [
        Spacer { visible: !Theme.portrait },
        Button { objectName: "results"; text: qsTr("Live.ToResults") },
        Button { objectName: "ratings"; kind: "main"; fill: Theme.portrait; text: qsTr("Live.Ratings"); iconName: "arrow_forward" }
    ]

    Review {
        id: review
        heading: qsTr("Live.Reaction")

        Post { objectName: "press"; stretch: !Theme.portrait; Layout.maximumHeight: 220 }
        Post { objectName: "fans"; stretch: !Theme.portrait; Layout.maximumHeight: 220 }
        Post { objectName: "player"; stretch: !Theme.portrait; Layout.maximumHeight: 220 }
    }
}
