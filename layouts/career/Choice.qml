import QtQuick
import QtQuick.Layouts
import "../kit"

// A way to go on: an icon, a name and a sentence, with its price if it has one.
Tile {
    id: choice
    property string iconName
    property string tone: "good"
    property string about
    property string price

    Layout.fillHeight: true
    opacity: enabled || !parent || !parent.enabled ? 1 : 0.5

    RowLayout {
        spacing: Theme.gap
        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 48
            implicitHeight: 48
            radius: Theme.radius
            color: Theme.faded(Theme.tone(choice.tone), 0.16)
            Icon { anchors.centerIn: parent; text: choice.iconName; tone: choice.tone; size: 28 }
        }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: 2
            Label { kind: "strong"; text: choice.text; wrap: true }
            Label { kind: "quiet"; text: choice.about; wrap: true; visible: text !== "" }
            Chip { text: choice.price; tone: "caution"; soft: true; visible: text !== ""; Layout.topMargin: 4 }
        }
    }
}
