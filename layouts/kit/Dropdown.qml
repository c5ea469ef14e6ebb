import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// One choice out of many. Root.qml shows the open list.
T.Button {
    id: dropdown

    property var options: []
    // A picture for each option, if they have any.
    property var pictures: []
    property int selected: 0
    signal chosen()

    Layout.fillWidth: true
    implicitWidth: 180
    implicitHeight: Theme.touch + 4
    leftPadding: 14
    rightPadding: 8
    text: options[selected] ?? ""
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled || !parent || !parent.enabled ? 1 : 0.4
    background: Surface { control: dropdown; color: Theme.inset; border.color: Theme.line }
    onClicked: Theme.root.picker = dropdown
    onVisibleChanged: if (!visible && Theme.root.picker === dropdown) Theme.root.closePicker()

    contentItem: RowLayout {
        Art { size: 24; picture: dropdown.pictures[dropdown.selected] ?? ""; visible: picture !== "" }
        Label { text: dropdown.text }
        Icon { text: "expand_more"; tone: "quiet" }
    }
}
