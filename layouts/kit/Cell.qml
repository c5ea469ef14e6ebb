import QtQuick
import QtQuick.Layouts

// A column of a table: as wide as `span` says, or with no span sharing what is left.
Label {
    property real span: 0

    fill: span === 0
    Layout.preferredWidth: span || 1
}
