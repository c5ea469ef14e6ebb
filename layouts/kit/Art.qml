import QtQuick

// A picture by one of the game's painters, drawn sharp at whatever size it has.
Item {
    id: art

    property string picture
    property real size: 44

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(Math.ceil(width * Stage.pixelRatio), Math.ceil(height * Stage.pixelRatio))
        source: art.picture && width > 0 && height > 0 ? "image://art/" + art.picture : ""
    }
}
