import QtQuick
import QtQuick.Layouts

// A quiet caption with its figure at the right.
RowLayout {
    property alias caption: captionLabel.text
    property alias text: figure.text
    property alias tone: figure.tone
    property alias color: figure.color

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.minimumHeight: 26
    spacing: 8

    Label { id: captionLabel; kind: "quiet" }
    // The figure keeps its width and the caption gives way: a sum cut short says nothing.
    Label {
        id: figure
        kind: "strong"
        align: "right"
        Layout.maximumWidth: Math.ceil(implicitWidth)
        Layout.minimumWidth: Math.min(Math.ceil(implicitWidth), 180)
    }
}
