import QtQuick
import QtQuick.Layouts
import "../kit"

// Captions with their figures; see Facts.
Rows {
    rowSpacing: Theme.portrait ? 0 : 4
    row: Stat {}
}
