import QtQuick
import Touchline

// A picture by one of the game's painters, drawn sharp at whatever size it has. On a card of a flow of cards (see
// squad/Cards) in a page that scrolls it is painted once the card comes near the view, so that a long page of faces
// opens without painting what is below the fold.
Item {
    id: art

    property string picture
    property real size: 44

    // How far outside the view a picture is painted ahead of being scrolled in.
    readonly property real ahead: 160
    property Item scroller: null
    // The flow of cards that holds this picture, if it lies on one, and the card.
    property Item grid: null
    property Item card: null
    property bool looked: false
    property bool watching: false

    function watch(on) {
        watching = on
        for (const scrolled of [scroller.contentXChanged, scroller.contentYChanged]) {
            if (on)
                scrolled.connect(art.settle)
            else
                scrolled.disconnect(art.settle)
        }
        for (const resized of [scroller.widthChanged, scroller.heightChanged, scroller.contentHeightChanged]) {
            if (on)
                resized.connect(art.relook)
            else
                resized.disconnect(art.relook)
        }
    }

    // A change of the view's size or content may move the picture, and is looked at once the layouts have done.
    function relook() {
        if (image)
            Qt.callLater(settle)
    }

    // A layout passes through several sizes on its way to the last, and only that one is worth painting.
    function settle() {
        // A call put off until after the picture has gone.
        if (!image)
            return
        if (width <= 0 || height <= 0) {
            image.sized = false
            return
        }
        if (!image.sized) {
            if (!looked) {
                looked = true
                // Only a picture on a flow of cards waits: the flow can say where the card will stand before it has
                // placed it.
                let previous = art
                for (let item = parent; item && !scroller; item = item.parent) {
                    if (!grid && item.placeOf !== undefined) {
                        grid = item
                        card = previous
                    }
                    if (grid && item.contentY !== undefined && item.contentItem !== undefined)
                        scroller = item
                    previous = item
                }
            }
            if (scroller) {
                // The page's layouts place the flow before it is asked, and the flow's own place for the card stands
                // in for the card's. What lies inside the layouts is left to be laid out with the frame.
                const above = []
                for (let item = parent; item && item !== scroller.contentItem; item = item.parent)
                    above.push(item)
                for (let i = above.length - 1; i >= 0; --i) {
                    if (above[i].layoutDirection === undefined || above[i].populate !== undefined)
                        break
                    above[i].ensurePolished()
                }
                const flow = grid.mapToItem(scroller, 0, 0)
                const place = grid.placeOf(card)
                const at = Qt.point(flow.x + place.x, flow.y + place.y)
                const seen = at.x + card.width >= -ahead && at.x <= scroller.width + ahead
                    && at.y + card.implicitHeight >= -ahead && at.y <= scroller.height + ahead
                if (watching !== !seen)
                    watch(!seen)
                if (!seen)
                    return
            }
        }
        image.sourceSize = Qt.size(Math.ceil(width * image.ratio), Math.ceil(height * image.ratio))
        image.sized = true
    }

    implicitWidth: size
    implicitHeight: size
    onWidthChanged: Qt.callLater(settle)
    onHeightChanged: Qt.callLater(settle)
    Component.onCompleted: Qt.callLater(settle)
    Component.onDestruction: if (watching && scroller) watch(false)

    Picture {
        id: image

        property bool sized: false
        readonly property real ratio: Stage.pixelRatio

        anchors.fill: parent
        picture: art.picture && sized ? art.picture : ""
        onRatioChanged: Qt.callLater(art.settle)
    }
}
