import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    id: page

    property bool editor
    property bool ours
    property bool hasUnder23s
    readonly property bool roomy: !Theme.portrait

    margin: parent && Theme.root && parent.width === Theme.root.width ? Theme.gap : 0

    RowLayout {
        spacing: Theme.gap

        Card {
            stretch: true
            padding: Theme.portrait ? 8 : Theme.gap
            spacing: 0

            GridLayout {
                Layout.fillHeight: false
                columns: Theme.portrait ? 2 : 3
                rowSpacing: 0
                visible: !page.editor

                TabBar {
                    objectName: "selection"
                    Layout.columnSpan: Theme.portrait ? 2 : 1
                    visible: page.hasUnder23s
                    options: [qsTr("Squad.FirstTeam"), qsTr("Squad.Everyone"), qsTr("Squad.Under23s")]
                }
                TabBar {
                    id: display
                    objectName: "display"
                    Layout.fillWidth: Theme.portrait || !page.hasUnder23s
                    options: [qsTr("Squad.List"), qsTr("Squad.Cards"), qsTr("Squad.Contracts")]
                }
                IconButton { objectName: "info"; iconName: Theme.portrait ? "analytics" : "info"; tone: "quiet" }
            }
            TableHeader {
                visible: display.selected === 0 && page.roomy && !page.editor

                Heading { text: qsTr("Squad.Player") }
                Heading { text: qsTr("Squad.Pos"); span: 46; align: "centre" }
                Heading { text: qsTr("Squad.Age"); span: 42; align: "centre" }
                Heading { text: qsTr("Squad.Apps"); span: 48; align: "right" }
                Heading { text: qsTr("Goals"); span: 48; align: "right" }
                Heading { text: qsTr("Player.Form"); span: 52; Layout.leftMargin: 8; align: "centre" }
                // As wide as the rows' meters. The mood's heading stands centred over the faces and may reach into
                // the gaps on either side, where no other heading's words stand.
                Heading { text: qsTr("Player.Fitness"); span: 88 }
                Heading { text: qsTr("Player.Morale"); span: 56; align: "centre"; elide: Text.ElideNone }
                Heading { text: qsTr("Player.Wage"); span: 72; align: "right" }
                Heading { text: qsTr("Squad.Rating"); span: 56; align: "right" }
            }
            List { objectName: "list"; visible: display.selected === 0 && !page.editor; row: PlayerRow {} emptyText: qsTr("Squad.Nobody"); emptyIcon: "groups" }
            List { objectName: "editorList"; visible: page.editor; row: EditorRow {} emptyText: qsTr("Squad.Nobody"); emptyIcon: "groups" }

            Scroll {
                visible: display.selected === 1
                Cards { objectName: "cards"; narrowest: 166; row: PlayerCard {} }
            }

            TableHeader {
                visible: display.selected === 2

                Heading { text: qsTr("Squad.Player") }
                Heading { text: qsTr("Squad.Ends"); span: 44; align: "right" }
                Heading { text: qsTr("Player.Wage"); span: 76; align: "right" }
                Heading { text: qsTr("Player.Value"); span: 104; align: "right"; visible: page.roomy }
                Item { implicitWidth: page.roomy && page.ours ? 334 : 32 }
            }
            List { objectName: "contracts"; visible: display.selected === 2; row: ContractRow { ours: page.ours } emptyText: qsTr("Squad.Nobody"); emptyIcon: "groups" }
        }
        Card {
            visible: page.roomy
            stretch: true
            Layout.fillWidth: false
            Layout.preferredWidth: 264

            // When the figures scroll, the mark keeps a lane of its own beside them.
            Scroll {
                gutter: contentHeight > height + 1 ? 10 : 0
                SquadFigures { objectName: "figures" }
            }
        }
    }
}
