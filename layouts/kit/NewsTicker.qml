import QtQuick
import QtQuick.Layouts

// The news bar; see the class of the same name. It moves only when the line changes, so that an idle screen rests.
RowLayout {
    id: ticker

    // The lines in view, the newest arrival last.
    property var lines: []

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gap
    onLinesChanged: if (visible) arrival.restart()

    Chip { text: qsTr("Hub.News"); tone: "caution" }
    Label {
        id: label
        Layout.preferredWidth: 1
        Layout.preferredHeight: Theme.portrait ? 36 : 26
        kind: "quiet"
        wrapMode: Theme.portrait ? Text.Wrap : Text.NoWrap
        fontSizeMode: Text.FixedSize
        maximumLineCount: 2
        text: ticker.lines.length === 0 ? qsTr("Hub.NoNews") : Theme.portrait ? ticker.lines[0] : ticker.lines.join("     ·     ")
        transform: Translate { id: shift }
    }

    ParallelAnimation {
        id: arrival
        NumberAnimation { target: shift; property: "x"; from: 32; to: 0; duration: Theme.motion; easing.type: Easing.OutCubic }
        NumberAnimation { target: label; property: "opacity"; from: 0; to: 1; duration: Theme.motion }
    }
}
