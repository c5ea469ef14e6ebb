import QtQuick
import QtQuick.Layouts
import "../kit"

// Captions with their figures; see Facts.
Rows { row: Stat {} }
