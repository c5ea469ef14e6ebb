import QtQuick
import QtQuick.Layouts

// A caption and a figure above a bar. The figure is the percentage unless it is given a text.
ColumnLayout {
    property alias caption: stat.caption
    property string text: qsTr("Number.Percent").replace("{0}", Math.round(value * 100))
    property alias value: meter.value
    property alias tone: meter.tone

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: 2

    Stat { id: stat; text: parent.text }
    Meter { id: meter }
}
