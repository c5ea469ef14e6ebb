import QtQuick

// `text` is a Material Icons name.
Text {
    property int size: 24
    property string tone: "normal"
    readonly property bool isIcon: true

    color: Theme.tone(tone)
    font.family: "Material Icons"
    font.pixelSize: size
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
