import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    // In portrait three captions share too narrow a row, so the way to the grounds takes a row of its own below
    // the other two while the works can be sped up.
    actions: GridLayout {
        columns: Theme.portrait ? 2 : 3
        columnSpacing: 8
        rowSpacing: 8
        Layout.fillWidth: Theme.portrait
        // The row takes the page's width; its captions wrap to it rather than widen the page.
        Layout.preferredWidth: Theme.portrait ? 1 : -1

        Button { objectName: "upgradeFacilities"; text: qsTr("Grounds.UpgradeFacilities"); fill: Theme.portrait }
        Button { id: expedite; objectName: "expediteStadium"; property int price: 0; text: qsTr("ExpediteRequest"); iconName: "fast_forward"; fill: Theme.portrait }
        Button { objectName: "visit"; kind: "main"; text: qsTr("Grounds.Visit"); iconName: "3d_rotation"; fill: Theme.portrait; Layout.columnSpan: Theme.portrait && expedite.visible ? 2 : 1 }
    }

    Scroll {
        stretch: true

        Columns {
            objectName: "snapshot"
            rowSpacing: 4

            RowLayout {
                spacing: 8

                Art { objectName: "badge"; size: 26 }
                Label { objectName: "teamName"; kind: "strong"; fill: Theme.portrait }
                Icon { text: "star"; size: 18; tone: "caution" }
                Label { kind: "quiet"; text: qsTr("Grounds.Reputation"); fill: false }
                Chip { objectName: "reputation" }
                Label { objectName: "gameDate"; kind: "quiet"; visible: !Theme.portrait; leftPadding: 8 }
            }
            Label { objectName: "budget"; kind: "strong"; fill: Theme.portrait }
        }

        Rows {
            objectName: "buildings"
            Layout.fillHeight: true
            columns: Theme.portrait ? 1 : 3
            spacing: Theme.gap

            row: Tile {
                id: tile

                property string level
                property var lines: []

                Layout.preferredHeight: Theme.portrait ? implicitHeight : 1
                Layout.minimumHeight: Theme.portrait ? 0 : 220
                stretch: true
                padding: Theme.gap
                spacing: 6

                Item { objectName: "picture"; Layout.fillWidth: true; Layout.fillHeight: true; implicitHeight: 150 }
                RowLayout {
                    Layout.fillHeight: false
                    spacing: 8

                    Label { kind: "strong"; text: tile.text }
                    Segments { objectName: "levels"; Layout.fillWidth: false; Layout.preferredWidth: 104; spacing: 2 }
                    Label { kind: "quiet"; text: tile.level; fill: false }
                }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: Math.max(facts.implicitHeight, Theme.portrait && !works.visible ? 0 : works.implicitHeight)

                    Label { id: facts; width: parent.width; kind: "quiet"; wrap: true; lineHeight: 1; text: tile.lines.join("\n") }
                    Progress { id: works; width: parent.width }
                }
            }
        }
    }
}
