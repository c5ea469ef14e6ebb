import QtQuick
import QtQuick.Layouts

// A bar for a share from 0 to 1.
Rectangle {
    id: meter

    property real value: 0
    property string tone: Theme.toneOf(value)
    // The colour of the share, by default that of its tone.
    property color fill: Theme.tone(meter.tone)

    Layout.fillWidth: true
    implicitWidth: 100
    implicitHeight: 6
    radius: height / 2
    color: Theme.line

    Rectangle {
        width: parent.width * Math.max(0, Math.min(1, meter.value))
        height: parent.height
        radius: parent.radius
        color: meter.fill
    }
}
