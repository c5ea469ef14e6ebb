import QtQuick

// What the window holds: the stage for the scenes, and above it the open list of a Dropdown.
Rectangle {
    id: root

    property color clubColour: Theme.line
    property color clubTrim: Theme.text
    property Item picker: null
    readonly property bool picking: picker !== null

    function closePicker() { picker = null }

    color: Theme.page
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
