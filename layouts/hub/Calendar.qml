import QtQuick
import QtQuick.Layouts
import "../kit"

// The days going by; see CalendarDisplay.
Item {
    Card {
        anchors.centerIn: parent
        width: Math.min(900, parent.width - 2 * Theme.gap)
        padding: Theme.portrait ? 8 : Theme.padding
        spacing: Theme.gap

        Label { objectName: "month"; kind: "title"; align: "centre" }

        Item {
            id: strip
            objectName: "days"

            readonly property real cardWidth: width / 5.25
            function anyDay(mark) {
                for (let i = 0; i < children.length; ++i)
                    if (children[i][mark])
                        return true
                return false
            }
            property Component row: Item {
                id: day

                // 0 is yesterday's place and 1 is today's; in between, the card is on its way.
                property real slot
                property string activity
                property string activityTone: "info"
                property string month
                property bool transferWindow
                property bool internationalBreak
                readonly property real emphasis: Math.max(0, 1 - Math.abs(slot - 1))

                x: strip.cardWidth * (slot + 0.25 * Math.max(0, Math.min(1, slot - 1)))
                y: (strip.height - height) / 2
                width: strip.cardWidth * (1 + 0.25 * emphasis)
                height: strip.height * (0.75 + 0.25 * emphasis)

                Rectangle {
                    anchors { fill: parent; leftMargin: 3; rightMargin: 3 }
                    radius: Theme.radius
                    color: Theme.inset
                    border { color: day.emphasis > 0.5 ? Theme.good : Theme.line; width: 1 + day.emphasis }
                }
                Column {
                    y: 10
                    width: parent.width
                    Label { objectName: "date"; width: parent.width; kind: "strong"; align: "centre" }
                    Label { width: parent.width; visible: day.month !== ""; text: day.month; kind: "quiet"; align: "centre" }
                }
                Column {
                    anchors.centerIn: parent
                    // Clear of the month's name under the date.
                    anchors.verticalCenterOffset: day.month !== "" ? 10 : 0
                    width: parent.width - 12
                    spacing: 4

                    Art { objectName: "badge"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.portrait ? 36 : 52 }
                    Icon { width: parent.width; visible: text !== ""; text: day.activity; tone: day.activityTone; size: Theme.portrait ? 28 : 36 }
                    Icon { width: parent.width; visible: caption.text === ""; text: "calendar_today"; color: Theme.line; size: Theme.portrait ? 28 : 36 }
                    Label { id: caption; objectName: "caption"; width: parent.width; kind: "quiet"; align: "centre"; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }
                }
                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                    Icon { visible: day.transferWindow; text: "swap_horiz"; tone: "caution"; size: 20 }
                    Icon { visible: day.internationalBreak; text: "public"; tone: "info"; size: 20 }
                }
            }

            Layout.fillWidth: true
            implicitHeight: Theme.portrait ? 170 : 200
            clip: true
        }

        // The key names only the marks that a day on the strip carries, and keeps its line while it names none.
        RowLayout {
            readonly property bool transferWindow: strip.anyDay("transferWindow")
            readonly property bool internationalBreak: strip.anyDay("internationalBreak")

            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            Layout.preferredHeight: 20
            Icon { visible: parent.transferWindow; text: "swap_horiz"; tone: "caution"; size: 18 }
            Label { visible: parent.transferWindow; kind: "quiet"; fill: false; text: qsTr("Calendar.TransferWindow"); rightPadding: Theme.gap }
            Icon { visible: parent.internationalBreak; text: "public"; tone: "info"; size: 18 }
            Label { visible: parent.internationalBreak; kind: "quiet"; fill: false; text: qsTr("Calendar.InternationalBreak") }
        }
        Label { objectName: "advice"; align: "centre" }
    }
}
