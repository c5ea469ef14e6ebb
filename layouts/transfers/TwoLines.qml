import QtQuick
import QtQuick.Layouts
import "../kit"

// A table's cell with a quiet line under its main one; `upper` and `lower` name them. Words elide at their own size
// (`shrink` off), as a column of names does; figures may shrink a little to be read whole.
ColumnLayout {
    id: cell

    property alias upper: upperLabel.objectName
    property alias lower: lowerLabel.objectName
    property real span: 100
    property string align: "left"
    property bool shrink: false

    Layout.fillWidth: false
    Layout.fillHeight: false
    Layout.preferredWidth: span
    Layout.maximumWidth: span
    spacing: 0

    Label { id: upperLabel; align: cell.align; shrink: cell.shrink }
    Label { id: lowerLabel; kind: "quiet"; align: cell.align; shrink: cell.shrink }
}
