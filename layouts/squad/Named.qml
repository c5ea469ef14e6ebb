import QtQuick
import QtQuick.Layouts
import "../kit"

// A player's name and marks, above whatever else is to be said of him. When the name and its marks do not fit on
// one line, the marks go down to the line below, so that the name keeps the whole width.
ColumnLayout {
    id: named

    default property alias details: below.data
    /// The line under the name, for a row that moves a cell into it.
    readonly property alias detailsRow: below
    readonly property bool marksBelow: marks.implicitWidth > 0 &&
                                       Math.ceil(name.implicitWidth) + top.spacing + marks.implicitWidth > width

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.preferredWidth: 1
    spacing: 0

    RowLayout {
        id: top
        spacing: 4
        Label { id: name; objectName: "name"; kind: "strong"; Layout.maximumWidth: Math.ceil(implicitWidth) }
        Item {
            id: besideName
            visible: !named.marksBelow
            implicitWidth: marks.implicitWidth
            implicitHeight: marks.implicitHeight
        }
        Item { Layout.fillWidth: true }
    }
    RowLayout {
        id: below
        spacing: 6
        Item {
            id: underName
            visible: named.marksBelow
            implicitWidth: marks.implicitWidth
            implicitHeight: marks.implicitHeight
        }
    }
    Marks { id: marks; parent: named.marksBelow ? underName : besideName; anchors.verticalCenter: parent.verticalCenter }
}
