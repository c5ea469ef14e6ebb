import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import "../kit"

// The substitutes of a line-up, as Markers. In portrait they stand in one row that scrolls sideways, each seat wide
// enough for a surname to be read whole.
Item {
    id: bench
    property int columns: 4
    property real columnSpacing: 4
    property real rowSpacing: 10

    Layout.fillWidth: true
    implicitHeight: seats.implicitHeight + (scroller.interactive ? 6 : 0)

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: seats.width
        contentHeight: height
        interactive: Theme.portrait && contentWidth > width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: Theme.portrait
        T.ScrollIndicator.horizontal: ScrollMark { implicitHeight: 3 }

        Rows {
            id: seats
            objectName: "bench"
            width: Theme.portrait ? implicitWidth : bench.width
            columns: Theme.portrait ? -1 : bench.columns
            columnSpacing: Theme.portrait ? 4 : bench.columnSpacing
            rowSpacing: bench.rowSpacing
            row: Marker {
                Layout.fillWidth: !Theme.portrait
                Layout.preferredWidth: Theme.portrait ? 72 : 1
                yieldsToScrolling: scroller.interactive
            }
        }
    }
}
