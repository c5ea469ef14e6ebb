import QtQuick

// A picture by one of the game's painters, drawn sharp at whatever size it has.
Item {
    id: art

    property string picture
    property real size: 44

    // A layout passes through several sizes on its way to the last, and only that one is worth painting.
    function settle() {
        if (width > 0 && height > 0)
            image.sourceSize = Qt.size(Math.ceil(width * image.ratio), Math.ceil(height * image.ratio))
        image.sized = width > 0 && height > 0
    }

    implicitWidth: size
    implicitHeight: size
    onWidthChanged: Qt.callLater(settle)
    onHeightChanged: Qt.callLater(settle)
    Component.onCompleted: Qt.callLater(settle)

    Image {
        id: image

        property bool sized: false
        readonly property real ratio: Stage.pixelRatio

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: art.picture && sized ? "image://art/" + art.picture : ""
        onRatioChanged: Qt.callLater(art.settle)
    }
}
