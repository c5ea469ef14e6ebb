import QtQuick
import QtQuick.Layouts

// A caption and a figure above a bar. The figure is the percentage unless it is given a text.
ColumnLayout {
    id: row

    property string caption
    // What portrait's narrow column shows in its place, when the caption has one.
    property string shortCaption
    property string text: qsTr("Number.Percent").replace("{0}", Math.round(value * 100))
    property alias value: meter.value
    property alias tone: meter.tone

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: 2

    Stat { caption: Theme.portrait && row.shortCaption !== "" ? row.shortCaption : row.caption; text: row.text }
    Meter { id: meter }
}
