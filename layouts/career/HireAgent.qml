import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    title: qsTr("Profile.HireAgent")
    dialogWidth: 820

    Label { objectName: "about"; tone: "quiet"; wrap: true }
    Rows {
        objectName: "agents"
        columns: Theme.portrait ? 2 : 4
        spacing: Theme.gap
        row: Card {
            inset: true
            padding: Theme.gap
            Portrait { objectName: "avatar"; size: Theme.portrait ? 88 : 120; Layout.alignment: Qt.AlignHCenter }
            Label { objectName: "name"; kind: "strong"; align: "centre" }
            Chip { objectName: "boost"; tone: "good"; soft: true; Layout.alignment: Qt.AlignHCenter }
            Button { answer: true; objectName: "hire"; fill: true }
        }
    }
}
