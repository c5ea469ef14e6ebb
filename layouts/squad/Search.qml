import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    id: page

    property bool ready

    title: qsTr("Search.Title")

    Card {
        stretch: true

        Spacer {}
        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 480
            Layout.fillHeight: false
            spacing: Theme.gap

            Icon { Layout.alignment: Qt.AlignHCenter; text: "person_search"; size: 64; tone: "good" }
            Label { kind: "title"; align: "centre"; wrap: true; text: qsTr("Search.Who") }
            Label { tone: "quiet"; align: "centre"; wrap: true; text: qsTr("Search.How") }
            Input { objectName: "name"; placeholderText: qsTr("Search.Surname") }
            RowLayout {
                Button { objectName: "findStaff"; enabled: page.ready; fill: true; text: qsTr("Search.Staff") }
                Button { objectName: "findPlayer"; enabled: page.ready; fill: true; kind: "main"; text: qsTr("Search.Players") }
            }
        }
        Spacer {}
    }
}
