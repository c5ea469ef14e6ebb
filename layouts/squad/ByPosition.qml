import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    title: qsTr("Squad.ByPosition")

    Scroll {
        Rows {
            objectName: "blocks"
            spacing: Theme.gap
            row: Card {
                property int count

                padding: Theme.gap
                Cards { objectName: "cards"; narrowest: 166; row: PlayerCard {} }
                Label { visible: count === 0; tone: "quiet"; text: qsTr("Squad.NobodyInLine") }
            }
        }
    }
}
