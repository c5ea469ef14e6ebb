import QtQuick
import QtQuick.Layouts
import "../kit"

// As many equal cards to a line as fit. A card takes its width from `cell`.
Flow {
    property Component row
    property real narrowest: 170
    readonly property int across: Math.max(1, Math.floor((width + spacing) / (narrowest + spacing)))
    readonly property real cell: Math.max(40, Math.floor((width + spacing) / across - spacing))

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: 8
}
