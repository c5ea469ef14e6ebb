import QtQuick
import QtQuick.Layouts
import "../kit"

// One day of the diary: a box of the calendar, or when `asLine` a line of a list. See DiaryPanelEntry.
Tile {
    id: day

    property bool asLine: Theme.portrait
    property string date
    property string detail
    // The detail in its short form, shown where the whole does not fit.
    property string detailShort
    property string iconName
    property string swatch
    property bool trains
    property bool isToday
    property bool internationalBreak
    property bool thisMonth: true
    // The result of a match that has been played, and its tone.
    property string score
    property string scoreTone: "quiet"
    // After a shoot-out the score holds the kicks; this gives the match's own.
    property string shootOut

    padding: 6
    stretch: !asLine
    selected: isToday
    inset: !crest.visible && !iconName
    opacity: thisMonth ? 1 : 0.45

    GridLayout {
        Layout.fillHeight: true
        Layout.minimumHeight: 32
        columns: day.asLine ? 2 : 1
        rowSpacing: 0

        RowLayout {
            Layout.fillHeight: false
            Layout.fillWidth: !day.asLine
            Layout.preferredWidth: 100
            spacing: 2
            Label { kind: "quiet"; text: day.date; tone: day.isToday ? "good" : "quiet" }
            Icon { text: "public"; size: 14; tone: "caution"; visible: day.internationalBreak }
            Chip { text: day.score; tone: day.scoreTone; implicitHeight: 20; visible: !day.asLine && text !== "" }
        }
        RowLayout {
            Layout.fillHeight: true
            spacing: 6
            Art { id: crest; objectName: "crest"; size: 28; visible: picture !== "" }
            Icon { text: day.iconName; tone: "info"; visible: text !== "" }
            Rectangle { implicitWidth: 10; implicitHeight: 10; radius: 5; color: Theme.tone(day.swatch); visible: day.trains && day.swatch !== "" }
            ColumnLayout {
                Layout.fillHeight: false
                spacing: 0
                Label {
                    kind: "quiet"
                    tone: day.trains ? "quiet" : "normal"
                    font.weight: day.trains ? Font.Normal : Font.Bold
                    text: day.text
                    wrapMode: Text.WordWrap
                    // A long name takes a second line, unless a shoot-out's line needs the room.
                    maximumLineCount: day.detail && day.shootOut ? 1 : 2
                }
                Label {
                    id: detailLine
                    objectName: "detailLine"
                    kind: "quiet"
                    text: day.detailShort !== "" && wholeDetail.advanceWidth > width ? day.detailShort : day.detail
                    visible: text !== ""

                    TextMetrics { id: wholeDetail; font: detailLine.font; text: day.detail }
                }
                Label { kind: "quiet"; text: day.shootOut; visible: text !== ""; wrap: true }
            }
            Chip { text: day.score; tone: day.scoreTone; visible: day.asLine && text !== "" }
        }
    }
}
