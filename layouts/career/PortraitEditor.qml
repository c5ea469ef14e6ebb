import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    title: qsTr("Portrait.Title")
    dialogWidth: 980
    tall: true
    closable: false
    buttons: [
        Button { objectName: "discard"; fill: Theme.portrait; text: qsTr("Career.Cancel") },
        Button { objectName: "confirm"; kind: "main"; fill: Theme.portrait; text: qsTr("Career.Done"); iconName: "check" }
    ]

    Columns {
        Layout.fillHeight: true
        columnSpacing: 24
        GridLayout {
            Layout.fillWidth: Theme.portrait
            Layout.fillHeight: false
            Layout.preferredWidth: 300
            Layout.alignment: Qt.AlignTop
            columns: Theme.portrait ? 2 : 1
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap
            Portrait { objectName: "avatar"; size: Theme.portrait ? 132 : 300 }
            ColumnLayout {
                spacing: 4
                Label { objectName: "name"; kind: "title" }
                Label { objectName: "nationality"; tone: "quiet" }
                Button { objectName: "randomise"; fill: true; Layout.topMargin: 8; text: qsTr("Portrait.Random"); iconName: "casino" }
            }
        }
        ColumnLayout {
            spacing: 4
            TabBar { objectName: "parts" }
            Scroll {
                objectName: "scroll"
                Layout.preferredHeight: 100
                PictureChoice { objectName: "options"; cell: Theme.portrait ? 76 : 88 }
            }
            GridLayout {
                Layout.fillHeight: false
                Layout.topMargin: 4
                columns: Theme.portrait ? 1 : 2
                rowSpacing: 0
                Label { kind: "heading"; fill: false; text: qsTr("Portrait.Skin") }
                Swatches { objectName: "skin" }
                Label { kind: "heading"; fill: false; text: qsTr("Portrait.HairColour") }
                Swatches { objectName: "hairColour" }
            }
        }
    }
}
