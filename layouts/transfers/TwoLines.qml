import QtQuick
import QtQuick.Layouts
import "../kit"

// A table's cell with a quiet line under its main one; `upper` and `lower` name them.
ColumnLayout {
    id: cell

    property alias upper: upperLabel.objectName
    property alias lower: lowerLabel.objectName
    property real span: 100
    property string align: "left"

    Layout.fillWidth: false
    Layout.fillHeight: false
    Layout.preferredWidth: span
    Layout.maximumWidth: span
    spacing: 0

    Label { id: upperLabel; align: cell.align }
    Label { id: lowerLabel; kind: "quiet"; align: cell.align }
}
