import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    id: page

    property bool calledUp

    Rows {
        objectName: "countries"
        columns: Theme.portrait ? 7 : 14
        spacing: 6
        row: Tile {
            padding: 8
            Art { objectName: "flag"; Layout.fillWidth: true; implicitWidth: 20; implicitHeight: Theme.portrait ? 28 : 34 }
        }
    }
    Card {
        stretch: true
        padding: Theme.gap

        Scroll { visible: page.calledUp; Cards { objectName: "players"; narrowest: 300; row: InternationalMarker {} } }
        EmptyState { visible: !page.calledUp; iconName: "flag"; text: qsTr("Squad.NobodyCalledUp") }
    }
}
