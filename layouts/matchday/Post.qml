import QtQuick
import QtQuick.Layouts
import "../kit"

// A post on a social network; see SocialMedisTweets.
Card {
    // It grows in when its turn comes; see GrowingCard.
    readonly property bool growsIn: true
    padding: Theme.portrait ? Theme.gap : Theme.padding

    RowLayout {
        spacing: Theme.gap

        Portrait { objectName: "portrait"; size: 48; Layout.alignment: Qt.AlignTop }
        ColumnLayout {
            spacing: 4

            RowLayout {
                spacing: 8
                Label { objectName: "address"; kind: "strong"; tone: "info"; Layout.maximumWidth: Math.ceil(implicitWidth) }
                Label { objectName: "name"; kind: "quiet"; Layout.preferredWidth: 1 }
            }
            Label { objectName: "words"; wrap: true }
            RowLayout {
                spacing: 6
                Icon { text: "chat_bubble_outline"; size: 16; tone: "quiet" }
                Cell { objectName: "comments"; kind: "quiet" }
                Icon { text: "repeat"; size: 16; tone: "quiet" }
                Cell { objectName: "retweets"; kind: "quiet" }
                Icon { text: "favorite_border"; size: 16; tone: "quiet" }
                Cell { objectName: "likes"; kind: "quiet" }
            }
        }
    }
}
