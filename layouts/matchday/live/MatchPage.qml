import QtQuick
import QtQuick.Layouts
import "../../kit"

// A screen under the scoreboard, with a row of `actions` at its foot.
Item {
    id: page
    default property alias content: body.data
    property alias actions: actionRow.data
    property alias scoreboard: board

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.portrait ? 8 : Theme.gap

        Scoreboard { id: board; objectName: "scoreboard" }
        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
        }
        RowLayout {
            id: actionRow
            Layout.fillHeight: false
            Layout.margins: Theme.gap
            Layout.topMargin: 0
            spacing: 8
        }
    }
}
