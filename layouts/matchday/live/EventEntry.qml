import QtQuick
import QtQuick.Layouts
import "../../kit"

// A goal, a card or a substitution, on its club's side of the list; see MatchdayEvent_Entry.
Item {
    id: entry
    property bool atHome: true
    property color colour
    // 0 a goal, 1 a booking, 2 a sending-off, 3 a second booking, 4 a substitution, 5 and 6 a shoot-out's kick scored and missed
    property int kind: 0
    property string text
    property string detail

    Layout.fillWidth: true
    implicitHeight: 38
    onVisibleChanged: if (visible) arrive.restart()

    NumberAnimation { id: arrive; target: entry; property: "opacity"; from: 0; to: 1; duration: Theme.motion }
    RowLayout {
        anchors.fill: parent
        layoutDirection: entry.atHome ? Qt.LeftToRight : Qt.RightToLeft
        spacing: 8

        Rectangle { implicitWidth: 4; implicitHeight: 32; radius: 2; color: entry.colour; border.color: Theme.faded(Theme.text, 0.25) }
        Item {
            implicitWidth: 22
            implicitHeight: 22

            Art { anchors.fill: parent; visible: entry.kind === 0; picture: "ball" }
            Rectangle { x: entry.kind === 3 ? 1 : 4; y: 1; width: 13; height: 18; radius: 2; color: Theme.caution; visible: entry.kind === 1 || entry.kind === 3 }
            Rectangle { x: entry.kind === 3 ? 7 : 4; y: 3; width: 13; height: 18; radius: 2; color: Theme.bad; visible: entry.kind === 2 || entry.kind === 3 }
            Icon { anchors.centerIn: parent; visible: entry.kind === 4; text: "swap_vert"; tone: "info" }
            Rectangle {
                anchors.centerIn: parent
                visible: entry.kind === 5 || entry.kind === 6
                width: 20; height: 20; radius: 10
                color: entry.kind === 5 ? Theme.good : Theme.bad
                Icon { anchors.centerIn: parent; text: entry.kind === 5 ? "check" : "close"; size: 16; color: Theme.page }
            }
        }
        ColumnLayout {
            spacing: 0
            // A leading clock gets a gap before the name.
            Label { id: main; kind: entry.kind === 0 ? "strong" : "body"; align: entry.atHome ? "left" : "right"; text: entry.text.replace(/^\d+'(\+\d+)?/, "$& ") }
            Label { kind: "quiet"; align: main.align; text: entry.kind === 4 ? qsTr("Live.For").replace("{0}", entry.detail) : entry.detail }
        }
    }
}
