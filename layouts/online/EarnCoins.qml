import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    component Balance: Card {
        id: balance
        property string picture
        property string figureName
        property string about

        Layout.fillHeight: true

        RowLayout {
            spacing: Theme.gap
            Art { picture: balance.picture; Layout.preferredWidth: Theme.portrait ? 32 : 48; Layout.preferredHeight: Layout.preferredWidth }
            Label { objectName: balance.figureName; kind: Theme.portrait ? "title" : "figure" }
        }
        Label { kind: "quiet"; wrap: true; text: balance.about }
    }

    title: qsTr("Coins.Title")

    Scroll {
        Columns {
            acrossInPortrait: 2
            Balance { heading: qsTr("Coins.Tab"); picture: "coin"; figureName: "coins"; about: qsTr("Coins.About") }
            Balance { heading: qsTr("Coins.Points"); picture: "points"; figureName: "points"; about: qsTr("Coins.PointsAbout") }
        }
        Columns {
            Offer {
                objectName: "advert"
                kind: "main"
                iconName: "smart_display"
                title: qsTr("Coins.Advert")
                about: qsTr("Coins.AdvertAbout")
                action: qsTr("Coins.Watch")
                excuse: qsTr("Coins.NoAdverts")
            }
            Offer {
                objectName: "tweet"
                iconName: "campaign"
                title: qsTr("Coins.Share")
                about: qsTr("Coins.ShareAbout")
                action: qsTr("Coins.ShareAction")
                excuse: qsTr("Coins.Shared")
            }
        }
        RowLayout {
            spacing: 8
            Button { objectName: "shareLink"; text: qsTr("Coins.ShareLink"); iconName: "link"; fill: Theme.portrait }
            Button { objectName: "like"; text: qsTr("Coins.Like"); iconName: "thumb_up"; fill: Theme.portrait }
        }
    }
}
