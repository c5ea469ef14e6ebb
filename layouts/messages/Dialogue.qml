import QtQuick
import QtQuick.Layouts
import "../kit"

// An advisor's message with its answers; see TickerTapePopUp.
Dialog {
    id: dialog

    property int answers: 1
    property bool declinable: false
    readonly property int choices: answers + declinable

    dialogWidth: 760
    // The back answer, where there is one, stands at the end of the row, where a lone answer stands. A choice keeps
    // its answers clear of the last tap (see Dialog), so a finger that taps a run of pages through at one place
    // never commits to one that it has not read. In portrait two choices share the row, and a lone answer keeps to
    // its right half.
    buttons: GridLayout {
        id: answerGrid

        readonly property bool halves: Theme.portrait && dialog.choices <= 2
        readonly property real half: (width - columnSpacing) / 2

        Layout.alignment: Qt.AlignRight
        Layout.fillWidth: Theme.portrait || dialog.choices > 2
        columns: halves ? 2 : Theme.portrait && dialog.choices > 2 ? 1 : dialog.choices > 3 ? 2 : 3
        columnSpacing: 8
        rowSpacing: 8

        Item { visible: answerGrid.halves && dialog.choices === 1; Layout.preferredWidth: answerGrid.half }
        Repeater {
            model: 4

            Button {
                required property int index

                objectName: "answer" + index
                visible: index < dialog.answers
                kind: dialog.answers === 1 ? "main" : "quiet"
                fill: answerGrid.Layout.fillWidth
                Layout.minimumWidth: 96
                Layout.preferredWidth: answerGrid.halves ? answerGrid.half : dialog.choices > 3 ? 100 : -1
            }
        }
        Button {
            objectName: "decline"
            visible: dialog.declinable
            fill: answerGrid.Layout.fillWidth
            Layout.minimumWidth: 96
            Layout.preferredWidth: answerGrid.halves ? answerGrid.half : dialog.choices > 3 ? 100 : -1
        }
    }

    Speech {}
}
