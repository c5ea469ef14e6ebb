import QtQuick
import QtQuick.Layouts
import "../kit"

// An entry of a menu: what it does, a word more about it, and an arrow.
TableRow {
    id: row

    property string iconName
    property string detail
    property string tone: "info"

    implicitHeight: Math.max(60, words.implicitHeight + 16)
    spacing: Theme.gap

    Icon { text: row.iconName; tone: row.tone }
    ColumnLayout {
        id: words
        Layout.preferredWidth: 1
        spacing: 2

        Label { kind: "strong"; text: row.text }
        Label { kind: "quiet"; wrap: true; text: row.detail; visible: text !== "" }
    }
    Icon { text: "chevron_right"; tone: "quiet" }
}
