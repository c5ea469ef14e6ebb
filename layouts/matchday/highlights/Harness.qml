import QtQuick
import "../../kit"

// See HighlightTestHarness, which gives the buttons their captions.
Rectangle {
    id: harness

    property bool hasScene: false

    color: Theme.page

    Item { objectName: "canvas"; anchors.fill: parent }

    Column {
        objectName: "buttons"
        x: 20
        y: 40
        spacing: 4

        Button { objectName: "findAny"; width: 240; visible: harness.hasScene }
        Button { objectName: "findShot"; width: 240; visible: harness.hasScene }
        Button { objectName: "shutDown"; width: 240; visible: harness.hasScene }
        Button { objectName: "create"; width: 240; visible: !harness.hasScene }
        Button { objectName: "createSnow"; width: 240; visible: !harness.hasScene }
    }
}
