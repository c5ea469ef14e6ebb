import QtQuick
import QtQuick.Layouts

// A value between a minus and a plus button, with an optional caption before it. Holding a button repeats it.
RowLayout {
    property alias caption: captionLabel.text
    property alias text: figure.text
    property alias tone: figure.tone
    property real figureWidth: 112

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: 4

    Label { id: captionLabel; objectName: "caption"; kind: "quiet"; wrap: true; visible: text !== "" }
    IconButton { objectName: "less"; iconName: "remove"; filled: true; autoRepeat: true; steps: true }
    Label { id: figure; kind: "strong"; align: "centre"; fill: !captionLabel.visible; Layout.preferredWidth: parent.figureWidth }
    IconButton { objectName: "more"; iconName: "add"; filled: true; autoRepeat: true; steps: true }
}
