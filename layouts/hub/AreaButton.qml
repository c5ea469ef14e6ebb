import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import "../kit"

// One area in the rail or the bottom bar.
T.Button {
    id: button

    property string iconName
    property bool current: false
    property int badge: 0

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 66
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    contentItem: Item {
        Surface {
            id: pill
            control: button
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 7 }
            width: 56
            height: 32
            radius: 16
            color: button.current ? Theme.line : "transparent"

            Icon { anchors.centerIn: parent; text: button.iconName; size: 22; tone: button.current ? "good" : "quiet" }
            Chip { x: 32; y: -4; scale: 0.75; radius: 13; tone: "bad"; text: button.badge > 99 ? "99+" : button.badge; visible: button.badge > 0 }
        }
        Label {
            anchors { top: pill.bottom; topMargin: 3; left: parent.left; right: parent.right; margins: 2 }
            kind: "quiet"
            align: "centre"
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            text: button.text
            tone: button.current ? "normal" : "quiet"
        }
    }
}
