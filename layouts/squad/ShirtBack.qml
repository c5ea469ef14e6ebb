import QtQuick
import QtQuick.Layouts
import "../kit"

// See ShirtBack.
Art {
    id: shirt

    property alias text: number.text
    property color cloth

    Label { id: number; anchors.centerIn: parent; anchors.verticalCenterOffset: 2; kind: "strong"; color: Theme.readableOn(shirt.cloth) }
}
