import QtQuick
import QtQuick.Layouts
import "../kit"
import "../squad"

// See TransferMarketShortlist_Panel.
SearchPage {
    title: qsTr("Market.Shortlist")
    choices: ShortlistFilter { objectName: "filter" }

    PlayerTable {}
}
