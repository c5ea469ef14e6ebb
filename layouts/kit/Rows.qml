import QtQuick
import QtQuick.Layouts

// Holds one `row` for each record of a short list; see ScrollList. Raise `columns` for a grid.
GridLayout {
    property Component row
    property real spacing: 0

    Layout.fillWidth: true
    Layout.fillHeight: false
    columns: 1
    columnSpacing: spacing
    rowSpacing: spacing
}
