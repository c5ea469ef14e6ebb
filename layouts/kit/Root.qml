import QtQuick
import QtQuick.Window

// What the window holds: the stage for the scenes, and above it the open list of a Dropdown.
Rectangle {
    id: root

    property color clubColour: Theme.line
    property color clubTrim: Theme.text
    property Item picker: null
    readonly property bool picking: picker !== null

    function closePicker() { picker = null }

    // The window is cleared to the page's colour, which spares a frame the drawing of it.
    readonly property var shownIn: Window.window
    color: "transparent"
    onShownInChanged: if (shownIn) shownIn.color = Qt.binding(() => Theme.page)
    transformOrigin: Item.TopLeft
    onClubColourChanged: Theme.club = clubColour
    onClubTrimChanged: Theme.clubTrim = clubTrim
    Component.onCompleted: Theme.root = root

    Item { objectName: "stage"; anchors.fill: parent }

    Loader {
        objectName: "picker"
        anchors.fill: parent
        active: root.picking
        source: "DropdownList.qml"
    }
}
