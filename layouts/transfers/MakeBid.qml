import QtQuick
import QtQuick.Layouts
import "../kit"

// See TransfersMakeOfferPopUp.
Talks {
    title: qsTr("Talks.Bid")
    aside: Art { objectName: "crest" }

    Subject {}
    YourSide {
        caption: qsTr("Talks.OnTheTable")

        Stat { objectName: "funds"; caption: qsTr("Player.Funds") }
        Label { objectName: "valuation"; kind: "quiet"; wrap: true }
    }
}
