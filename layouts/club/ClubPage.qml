import QtQuick
import QtQuick.Layouts
import "../kit"

// A scrolling page about the player's own club; see ClubPage.
Page {
    id: page
    default property alias cards: scroll.content
    property bool hasClub: true
    property bool chairman: false

    content: [
        Scroll { id: scroll; objectName: "cards"; visible: page.hasClub; stretch: !Theme.portrait; fadeInto: Theme.page },
        EmptyState { visible: !page.hasClub; iconName: "work_off"; text: qsTr("Money.NoClub") }
    ]
}
