import QtQuick
import QtQuick.Layouts
import "../kit"

// See TransferRules.
Dialog {
    property bool history

    title: history ? qsTr("Market.PastWinners") : qsTr("Market.Rules")

    RowLayout {
        spacing: Theme.gap

        Art { objectName: "competition"; size: 56 }
        Label { objectName: "name"; kind: "strong"; wrap: true }
        Art { objectName: "flag"; implicitWidth: 54; implicitHeight: 36 }
    }
    Label { objectName: "words"; kind: "speech"; wrap: true }
    Rows {
        objectName: "winners"
        visible: history
        row: TableRow {
            tappable: false

            Cell { objectName: "year"; span: 80; tone: "quiet" }
            Art { objectName: "badge"; size: 26 }
            Cell { objectName: "club"; kind: "strong" }
        }
    }
}
