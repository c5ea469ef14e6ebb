import QtQuick
import QtQuick.Layouts
import "../kit"

// See TransfersRecieveOfferPopUp.
Talks {
    title: qsTr("Talks.BidReceived")
    aside: Art { objectName: "crest" }

    Subject {}
    YourSide {
        caption: qsTr("Talks.OnTheTable")

        Stat { objectName: "theirBid"; caption: qsTr("Talks.TheirBid") }
        Button { objectName: "request"; fill: true; text: qsTr("Talks.AskForThis") }
    }
}
