import QtQuick

// A rating, a result or a status. A `soft` chip is tinted instead of filled.
Rectangle {
    id: chip

    property alias text: label.text
    property string tone: "quiet"
    property bool soft: false

    implicitWidth: Math.max(28, label.implicitWidth + 14)
    implicitHeight: 26
    radius: 6
    color: Theme.faded(Theme.tone(tone), soft ? 0.16 : 1)

    Label {
        id: label
        anchors.centerIn: parent
        kind: "quiet"
        font.weight: Font.Bold
        color: chip.soft ? Theme.tone(chip.tone) : Theme.readableOn(chip.color)
    }
}
