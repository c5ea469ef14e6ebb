import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

T.Button {
    id: button

    // "main" (one to a screen), "quiet", "danger" or "plain"
    property string kind: "quiet"
    property string iconName
    // A price or a hint in small type under the caption, after the picture of its currency if it has one.
    property string detail
    property string picture
    property bool fill: false
    // An answer of the dialog that holds it, though it stands in the dialog's content (see Dialog's `answers`).
    property bool answer: false
    readonly property color ink: kind === "main" ? Theme.page : kind === "danger" ? Theme.bad : Theme.text

    Layout.fillWidth: true
    Layout.maximumWidth: fill ? Number.POSITIVE_INFINITY : implicitWidth
    // One word cannot wrap, so the row gives it its room; a caption of several words makes do with less.
    Layout.minimumWidth: text.trim().indexOf(" ") < 0 ? implicitWidth : 0
    implicitWidth: Math.ceil(row.wanted) + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.touch + 4, row.implicitHeight + 12)
    leftPadding: Theme.portrait ? 14 : 20
    rightPadding: leftPadding
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled || !parent || !parent.enabled ? 1 : 0.4

    background: Surface {
        control: button
        color: button.kind === "main" ? Theme.good : button.kind === "plain" ? "transparent"
             : button.kind === "danger" ? Theme.faded(Theme.bad, 0.16) : Theme.line
    }

    contentItem: Item {
        Row {
            id: row
            readonly property real iconRoom: button.iconName ? 22 + spacing : 0
            readonly property real pictureRoom: button.picture ? 16 + 4 : 0
            readonly property real wanted: Math.max(natural.advanceWidth, naturalDetail.advanceWidth + pictureRoom)
                                           + iconRoom + 1

            anchors.centerIn: parent
            spacing: 8

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(1, Math.min(row.wanted, button.availableWidth) - row.iconRoom)

                Label {
                    id: caption
                    width: parent.width
                    kind: "strong"
                    align: "centre"
                    text: button.text
                    color: button.ink
                    // A caption of several words wraps at its own size, and one word that is wider than the
                    // button elides at its own size: every caption keeps the size of its kind.
                    wrapMode: button.text.trim().indexOf(" ") < 0 ? Text.NoWrap : Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: button.detail !== ""
                    spacing: 4

                    Art {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: button.picture !== ""
                        picture: button.picture
                        size: 16
                    }
                    Label {
                        id: small
                        width: Math.min(naturalDetail.advanceWidth + 1, caption.width - row.pictureRoom)
                        kind: "quiet"
                        align: "centre"
                        text: button.detail
                        color: Theme.faded(button.ink, 0.8)
                        fill: false
                    }
                }
            }
            Icon {
                id: symbol
                anchors.verticalCenter: parent.verticalCenter
                visible: button.iconName !== ""
                text: button.iconName
                size: 22
                color: button.ink
            }
        }
        TextMetrics { id: natural; font: caption.font; text: button.text }
        TextMetrics { id: naturalDetail; font: small.font; text: button.detail }
    }
}
