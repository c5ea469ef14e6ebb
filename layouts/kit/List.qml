import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A list of any length that makes only the rows in view; see ManagedScrollList.
ListView {
    id: list

    property Component row
    // Says why the list is empty.
    property alias emptyText: empty.text
    property alias emptyIcon: empty.iconName

    property int rowCount: 0
    property Item neededRow
    property int neededIndex
    property int wantedIndex
    // Where the row asked for stands: in the middle, or, with ListView.Contain, wherever it is in view with the least
    // scrolling, so that a list whose row is in its first view stays at its top.
    property int wantedAt: ListView.Center
    // The row asked for stays in view while the list settles into its height (a legend below it
    // may take its room after the rows are filled), until the player moves the list.
    property bool holdsWanted: false
    signal rowNeeded()
    signal refilled()

    function need(row, index) {
        if (!row || index < 0 || index >= rowCount)
            return
        neededRow = row
        neededIndex = index
        rowNeeded()
    }
    function refill() { refilled() }
    function scrollToTop() { holdsWanted = false; positionViewAtBeginning() }
    function scrollToEnd() { holdsWanted = false; positionViewAtEnd() }
    function scrollToWanted() { holdsWanted = true; showWanted() }
    function showWanted() {
        if (holdsWanted && wantedIndex >= 0 && wantedIndex < rowCount)
            positionViewAtIndex(wantedIndex, wantedAt)
    }

    onHeightChanged: Qt.callLater(showWanted)
    onMovementStarted: holdsWanted = false

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: 200
    clip: true
    model: rowCount
    reuseItems: true
    cacheBuffer: 0
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollIndicator.vertical: ScrollMark {}

    delegate: Loader {
        id: slot

        required property int index
        property bool spare: false

        width: list.width
        visible: !spare
        sourceComponent: list.row
        onLoaded: list.need(item, index)
        ListView.onPooled: spare = true
        ListView.onReused: { spare = false; list.need(item, index) }

        Connections {
            target: list
            function onRefilled() { if (!slot.spare) list.need(slot.item, slot.index) }
        }
    }

    EmptyState { id: empty; parent: list; anchors.fill: parent; visible: list.rowCount === 0 && text !== "" }
}
