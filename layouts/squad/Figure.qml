import QtQuick
import QtQuick.Layouts
import "../kit"

// A figure under its caption.
ColumnLayout {
    property alias caption: captionLabel.text
    property alias text: figure.text
    property alias tone: figure.tone
    // What the figure needs said about it, under it.
    property alias note: noteLabel.text
    property string align: "left"
    property string kind: "strong"

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.preferredWidth: 1
    spacing: 0

    Label { id: captionLabel; kind: "quiet"; align: parent.align }
    Label { id: figure; kind: parent.kind; align: parent.align; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10 }
    Label { id: noteLabel; kind: "quiet"; align: parent.align; wrap: true; visible: text !== "" }
}
