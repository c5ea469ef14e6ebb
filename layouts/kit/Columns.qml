import QtQuick
import QtQuick.Layouts

// Its children side by side in landscape and one under another in portrait. Their `Layout.preferredWidth`s are shares.
GridLayout {
    property int across: -1
    property int acrossInPortrait: 1

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.preferredWidth: 1
    columns: Theme.portrait ? acrossInPortrait : across
    columnSpacing: Theme.gap
    rowSpacing: Theme.gap
}
