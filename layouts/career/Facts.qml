import QtQuick
import QtQuick.Layouts
import "../kit"

// Captions with their figures; see Facts.
Rows {
    columnSpacing: 24
    row: Stat { Layout.preferredWidth: 1 }
}
