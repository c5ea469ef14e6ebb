import QtQuick
import QtQuick.Layouts
import "../kit"

// A line of text behind an icon.
RowLayout {
    property alias iconName: symbol.text
    property alias text: line.text
    property alias tone: line.tone

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: 8

    Icon { id: symbol; size: 20; tone: line.tone === "normal" ? "quiet" : line.tone }
    Label { id: line; wrap: true; lineHeight: 1 }
}
