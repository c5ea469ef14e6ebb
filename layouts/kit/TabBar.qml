import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// One choice out of a few, side by side. It scrolls when they do not fit, and then fades at an edge beyond which more
// tabs lie.
Item {
    id: bar

    property var options: []
    property int selected: 0
    signal chosen()

    function reveal(tab) {
        view.contentX = Math.max(0, Math.min(view.contentWidth - width, tab.x + tab.width / 2 - width / 2))
    }

    Layout.fillWidth: true
    implicitWidth: row.width
    implicitHeight: Theme.touch

    Flickable {
        id: view

        anchors.fill: parent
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

    component Edge: Rectangle {
        property bool before
        property bool more

        width: Theme.touch
        height: parent.height
        anchors.left: before ? parent.left : undefined
        anchors.right: before ? undefined : parent.right
        visible: more
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.faded(Theme.page, before ? 1 : 0) }
            GradientStop { position: 1; color: Theme.faded(Theme.page, before ? 0 : 1) }
        }

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.before ? parent.left : undefined
            anchors.right: parent.before ? undefined : parent.right
            text: parent.before ? "chevron_left" : "chevron_right"
            size: 18
            tone: "quiet"
        }
    }

    Edge { before: true; more: view.contentX > 1 }
    Edge { before: false; more: view.contentX < view.contentWidth - view.width - 1 }
}
