import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A row of cells. `mine` marks the player's own club; a row that is not `tappable` does not react.
T.Button {
    id: row

    default property alias cells: layout.data
    property bool mine: false
    property bool selected: false
    property bool tappable: true
    property bool ruled: true
    // An answer of the dialog that holds it (see Dialog's `answers`).
    property bool answer: false

    Layout.fillWidth: true
    implicitHeight: Math.max(tappable ? Theme.touch : 34, layout.implicitHeight + 12)
    spacing: Theme.portrait ? 8 : 12
    leftPadding: 4
    rightPadding: 4
    enabled: tappable
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    background: Surface {
        control: row
        radius: 8
        color: row.selected ? Theme.faded(Theme.good, 0.14) : row.mine ? Theme.faded(Theme.clubShade, 0.5) : "transparent"

        Divider { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } visible: row.ruled }
    }

    contentItem: RowLayout { id: layout; spacing: row.spacing }
}
