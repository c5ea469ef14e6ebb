import QtQuick
import QtQuick.Layouts
import "../kit"

// A kit, and the means to change it; see KitDesigner.
Columns {
    id: designer
    property bool roomy: false

    columnSpacing: 24

    component Channel: RowLayout {
        property alias caption: label.text
        property alias color: slider.color
        property alias name: slider.objectName
        Layout.fillHeight: false
        Label { id: label; kind: "quiet"; fill: false; Layout.preferredWidth: 56 }
        Slider { id: slider }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 2
        implicitHeight: 150
        radius: Theme.radius
        color: Theme.line
        Art { objectName: "strip"; anchors { fill: parent; margins: Theme.portrait ? 8 : 28 } }
        Art { objectName: "crest"; size: 64; x: Theme.gap; y: Theme.gap }
    }
    Stack {
        Layout.preferredWidth: 3
        spacing: designer.roomy ? Theme.padding : 4
        Label { kind: "heading"; text: qsTr("Kit.Style") }
        PictureChoice { objectName: "styles"; across: 7; spacing: Theme.portrait ? 4 : 6 }
        TabBar { objectName: "part"; Layout.topMargin: 4 }
        Swatches { objectName: "palette" }
        Channel { name: "red"; caption: qsTr("Kit.Red"); color: Theme.bad }
        Channel { name: "green"; caption: qsTr("Kit.Green"); color: Theme.good }
        Channel { name: "blue"; caption: qsTr("Kit.Blue"); color: Theme.info }
    }
}
