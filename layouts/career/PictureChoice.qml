import QtQuick
import QtQuick.Layouts
import "../kit"

// Pictures to choose from, in as many columns as fit; see PictureChoice.
Flow {
    id: gallery
    property real cell: 72
    property int across: Math.max(1, Math.floor((width + spacing) / (cell + spacing)))
    property Component row: Tile {
        property alias picture: art.picture
        width: Math.floor((gallery.width + gallery.spacing) / gallery.across - gallery.spacing)
        height: width
        padding: 4
        inset: true
        contentItem: Art { id: art }
    }

    Layout.fillWidth: true
    spacing: 6
}
