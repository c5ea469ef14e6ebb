import QtQuick
import QtQuick.Layouts
import "../kit"

// A player's name and marks, above whatever else is to be said of him.
ColumnLayout {
    default property alias details: below.data
    /// The line under the name, for a row that moves a cell into it.
    readonly property alias detailsRow: below

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.preferredWidth: 1
    spacing: 0

    RowLayout {
        spacing: 4
        Label { objectName: "name"; kind: "strong"; Layout.maximumWidth: Math.ceil(implicitWidth) }
        Marks {}
        Item { Layout.fillWidth: true }
    }
    RowLayout { id: below; spacing: 6 }
}
