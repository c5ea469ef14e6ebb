import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    dialogWidth: 900
    buttons: Button { objectName: "search"; kind: "main"; fill: Theme.portrait; iconName: "search"; text: qsTr("Scouting.Start") }

    RowLayout {
        spacing: Theme.padding

        Portrait { objectName: "scout"; size: 72; visible: !Theme.portrait }
        ColumnLayout {
            Label { objectName: "maxPositions"; kind: "quiet" }
            Flow { objectName: "positions"; property Component row: ToggleChip { leftPadding: 0; implicitWidth: 52 } Layout.fillWidth: true; spacing: 3 }
        }
    }
    Columns {
        across: 3
        acrossInPortrait: 2

        Field { choice: "country"; caption: qsTr("Scouting.Country") }
        Field { choice: "tier"; caption: qsTr("Scouting.League") }
        Field { choice: "type"; caption: qsTr("Scouting.Deal") }
        Field { choice: "age"; caption: qsTr("Player.Age") }
        Field { choice: "character"; caption: qsTr("Player.Character") }
        Field { choice: "style"; caption: qsTr("Player.Style") }
        Field { choice: "wage"; caption: qsTr("Player.Wage") }
        Field { choice: "value"; caption: qsTr("Player.Value") }
        Field { choice: "contract"; caption: qsTr("Scouting.Contract") }
    }
}
