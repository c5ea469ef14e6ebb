import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// One choice out of a few, side by side. It scrolls when they do not fit.
Flickable {
    id: bar

    property var options: []
    property int selected: 0
    signal chosen()

    function reveal(tab) {
        contentX = Math.max(0, Math.min(contentWidth - width, tab.x + tab.width / 2 - width / 2))
    }

    Layout.fillWidth: true
    implicitWidth: row.width
    implicitHeight: Theme.touch
    contentWidth: row.width
    contentHeight: height
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Row {
        id: row
        spacing: 4

        Repeater {
            model: bar.options

            T.Button {
                id: tab

                required property int index
                required property string modelData
                readonly property bool current: index === bar.selected

                objectName: "option" + index
                text: modelData
                implicitWidth: Math.max(Theme.touch, implicitContentWidth + 28)
                implicitHeight: bar.height
                topInset: 4
                bottomInset: 4
                hoverEnabled: true
                focusPolicy: Qt.TabFocus
                background: Surface { control: tab; radius: height / 2; color: tab.current ? Theme.line : "transparent" }
                contentItem: Label { kind: "strong"; align: "centre"; text: tab.text; tone: tab.current ? "good" : "quiet" }
                onCurrentChanged: if (current) bar.reveal(tab)
                onXChanged: if (current) bar.reveal(tab)
                onClicked: { bar.selected = index; bar.chosen() }
            }
        }
    }
}
