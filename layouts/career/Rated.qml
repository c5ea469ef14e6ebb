import QtQuick
import QtQuick.Layouts
import "../kit"

// A caption with a rating's chip at the right.
RowLayout {
    property alias caption: label.text
    property alias text: chip.text
    property alias tone: chip.tone

    Layout.fillWidth: true
    Layout.fillHeight: false
    Label { id: label; kind: "quiet" }
    Chip { id: chip }
}
