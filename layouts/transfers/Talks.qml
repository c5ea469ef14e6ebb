import QtQuick
import QtQuick.Layouts
import "../kit"

// Somebody across the table, what is being talked about, and the user's answers; see TalksPopUp.
Dialog {
    id: dialog

    // Stands beside the speaker's name.
    property alias aside: asideRow.data
    default property alias subject: columns.data

    dialogWidth: 860
    closable: false
    keepsItsFoot: true
    buttons: [
        // Keeps the pop-up still while there is nothing to answer.
        Item { implicitHeight: Theme.touch + 4; visible: !decline.visible && !accept.visible },
        Button { id: decline; objectName: "decline"; fill: Theme.portrait; Layout.minimumWidth: 84 },
        Button { id: accept; objectName: "accept"; kind: "main"; fill: Theme.portrait; Layout.minimumWidth: 96 }
    ]

    content: [
        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(speech.implicitHeight, Theme.portrait ? 140 : 132)

            Speech { id: speech; objectName: "speech"; width: parent.width; portraitSize: Theme.portrait ? 56 : 132 }
            RowLayout { id: asideRow; anchors.right: parent.right }
        },
        Columns { id: columns }
    ]
}
