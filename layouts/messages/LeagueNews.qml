import QtQuick
import QtQuick.Layouts
import "../kit"

// The league's own news: the feed names only the league's clubs. The ticker below it carries the news of the whole
// football world, as on every other screen, so it stands apart at the foot of the page.
Page {
    // In portrait the actions stand at the foot of the page, where the badge would seem to sign the ticker.
    actions: Art { objectName: "competition"; size: 36; visible: !Theme.portrait }

    Card {
        stretch: true
        padding: 8

        List {
            objectName: "feed"
            emptyText: qsTr("Messages.NoLeagueNews")
            emptyIcon: "newspaper"
            row: TableRow {
                tappable: false

                Portrait { objectName: "portrait" }
                Label { objectName: "text"; wrap: true; Layout.preferredWidth: 1 }
                Art { objectName: "badge"; size: 28 }
            }
        }
    }
    NewsTicker { objectName: "news" }
}
