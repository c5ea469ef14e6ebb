import QtQuick
import QtQuick.Layouts
import "../kit"

// The days of a month: a calendar in landscape and a list in portrait, and what the colours of its days mean.
ColumnLayout {
    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gap

    Scroll {
        id: scroll

        // Today's day stays in view while the page settles into its height (the legend below takes its room after the
        // days are filled), until the player moves the month.
        property bool holdsToday: false

        function showToday() {
            if (!holdsToday)
                return
            const today = Array.from(days.children).find(day => day.visible && day.isToday)
            if (!today)
                return
            const top = today.mapToItem(contentItem, 0, 0).y
            if (top >= contentY && top + today.height <= contentY + height)
                return
            const centred = top - (height - today.height) / 2
            contentY = Math.max(0, Math.min(centred, contentHeight - height))
        }

        stretch: true
        onHeightChanged: Qt.callLater(showToday)
        onContentHeightChanged: Qt.callLater(showToday)
        onMovementStarted: holdsToday = false

        Rows {
            id: days
            objectName: "days"

            function scrollToToday() {
                scroll.contentY = 0
                scroll.holdsToday = true
                Qt.callLater(scroll.showToday)
            }

            Layout.fillHeight: true
            columns: Theme.portrait ? 1 : 7
            spacing: 4
            row: Day {
                property int place

                Layout.row: Theme.portrait ? place : Math.floor(place / 7)
                Layout.column: Theme.portrait ? 0 : place % 7
                Layout.preferredHeight: Theme.portrait ? -1 : 66
            }
        }
    }

    Flow {
        objectName: "legend"
        Layout.fillWidth: true
        spacing: Theme.gap
        property Component row: RowLayout {
            property string tone
            property alias text: caption.text
            spacing: 6
            Rectangle { implicitWidth: 10; implicitHeight: 10; radius: 5; color: Theme.tone(parent.tone) }
            Label { id: caption; kind: "quiet" }
        }
    }
}
