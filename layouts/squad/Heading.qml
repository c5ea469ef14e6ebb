import QtQuick
import QtQuick.Layouts
import "../kit"

// The caption of a table's column.
Cell { kind: "heading" }
