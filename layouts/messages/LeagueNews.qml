import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        Art { objectName: "competition"; size: 36 }
        NewsTicker { objectName: "news" }
    }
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
}
