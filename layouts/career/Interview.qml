import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    id: interview
    property int page: 0
    property int pages: 1
    signal hurried()

    dialogWidth: 820
    closable: false
    buttons: [
        Button { objectName: "decline"; fill: Theme.portrait },
        Button { objectName: "accept"; kind: "main"; fill: Theme.portrait }
    ]

    Speech {
        Layout.minimumHeight: Theme.portrait ? 240 : 180
        TapHandler { onTapped: interview.hurried() }
    }
    Card {
        objectName: "offer"
        inset: true
        RowLayout {
            spacing: Theme.padding
            Art { objectName: "crest"; size: 64 }
            Facts { objectName: "terms"; columns: Theme.portrait ? 1 : 2 }
        }
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        visible: interview.pages > 1
        spacing: 6
        Repeater {
            model: interview.pages
            Rectangle { width: index === interview.page ? 20 : 6; height: 6; radius: 3; color: index <= interview.page ? Theme.good : Theme.line }
        }
    }
}
