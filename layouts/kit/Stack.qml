import QtQuick
import QtQuick.Layouts

// Cards one under another, as one of several Columns.
ColumnLayout {
    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.preferredWidth: 1
    Layout.alignment: Qt.AlignTop
    spacing: Theme.gap
}
