import QtQuick
import QtQuick.Layouts
import "../kit"

// A question with two answers; see QuestionPopUp.
Dialog {
    id: question
    property bool grave: false

    closable: false
    buttons: [
        Button { objectName: "decline"; fill: Theme.portrait },
        Button { objectName: "confirm"; kind: question.grave ? "danger" : "main"; fill: Theme.portrait }
    ]

    RowLayout {
        spacing: Theme.padding
        Icon { objectName: "icon"; size: 40; tone: "caution"; Layout.alignment: Qt.AlignTop }
        Label { objectName: "words"; wrap: true }
    }
}
