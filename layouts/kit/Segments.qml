import QtQuick
import QtQuick.Layouts

// A level as a row of blocks: filled for what is reached, outlined for what is within reach. See SegmentedProgressBar.
RowLayout {
    id: bar

    property int count: 6
    property int active: 0
    property int potential: 0

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: 4

    Repeater {
        model: bar.count

        Rectangle {
            required property int index

            Layout.fillWidth: true
            implicitWidth: 16
            implicitHeight: 10
            radius: 3
            color: index < bar.active ? Theme.good : Theme.line
            border { color: Theme.caution; width: index >= bar.active && index < bar.potential ? 1 : 0 }
        }
    }
}
