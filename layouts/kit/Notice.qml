import QtQuick
import QtQuick.Layouts

// The short notice at the top of the window; see NotificationPopUp.
Item {
    id: notice

    property bool busy: false
    property bool failed: false

    MouseArea { anchors.fill: parent; enabled: notice.busy }

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 }
        width: Math.min(400, parent.width - 2 * Theme.gap)
        height: row.implicitHeight + 2 * Theme.gap
        radius: Theme.radius
        color: Theme.line
        border.color: notice.failed ? Theme.bad : Theme.good

        RowLayout {
            id: row
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.padding }
            spacing: Theme.gap

            Spinner { visible: notice.busy; size: 28 }
            Icon { visible: !notice.busy; size: 28; text: notice.failed ? "error" : "check_circle"; tone: notice.failed ? "bad" : "good" }

            ColumnLayout {
                spacing: 2

                Label { objectName: "title"; kind: "strong"; wrap: true }
                Label { objectName: "message"; kind: "quiet"; wrap: true }
            }
        }
    }
}
