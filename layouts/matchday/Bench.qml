import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import "../kit"

// The substitutes of a line-up, as Markers. In portrait they stand in one row that scrolls sideways, each seat wide
// enough for a surname to be read whole. The row shows whole seats only: as many as come nearest to filling its
// width, and it comes to rest on a seat's edge.
Item {
    id: bench
    property int columns: 4
    property real columnSpacing: 4
    property real rowSpacing: 10

    readonly property real seatGap: 4
    readonly property int seatsInView: Math.max(1, Math.round((width + seatGap) / (72 + seatGap)))
    readonly property real seatWidth: (width - (seatsInView - 1) * seatGap) / seatsInView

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
        onMovementEnded: {
            const step = bench.seatWidth + bench.seatGap
            const last = Math.max(0, contentWidth - width)
            contentX = Math.min(last, Math.max(0, Math.round(contentX / step) * step))
        }

        Rows {
            id: seats
            objectName: "bench"
            width: Theme.portrait ? implicitWidth : bench.width
            columns: Theme.portrait ? -1 : bench.columns
            columnSpacing: Theme.portrait ? bench.seatGap : bench.columnSpacing
            rowSpacing: bench.rowSpacing
            row: Marker {
                Layout.fillWidth: !Theme.portrait
                Layout.preferredWidth: Theme.portrait ? bench.seatWidth : 1
                yieldsToScrolling: scroller.interactive
            }
        }
    }
}
