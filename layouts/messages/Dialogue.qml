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
    buttons: GridLayout {
        id: answerGrid

        Layout.alignment: Qt.AlignRight
        Layout.fillWidth: Theme.portrait || dialog.choices > 2
        columns: Theme.portrait && dialog.choices > 2 ? 1 : dialog.choices > 3 ? 2 : 3
        columnSpacing: 8
        rowSpacing: 8

        Button { objectName: "decline"; visible: dialog.declinable; fill: answerGrid.Layout.fillWidth; Layout.preferredWidth: dialog.choices > 3 ? 100 : -1 }
        Repeater {
            model: 4

            Button {
                required property int index

                objectName: "answer" + index
                visible: index < dialog.answers
                kind: dialog.answers === 1 ? "main" : "quiet"
                fill: answerGrid.Layout.fillWidth
                Layout.minimumWidth: 96
                Layout.preferredWidth: dialog.choices > 3 ? 100 : -1
            }
        }
    }

    Speech {}
}
