import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    id: show

    property bool speaking

    component Honour: GridLayout {
        property alias caption: captionLabel.text
        property alias text: holder.text

        columns: Theme.portrait ? 1 : 2
        rowSpacing: 0
        visible: text !== ""
        Label { id: captionLabel; kind: "quiet"; Layout.preferredWidth: 2 }
        Label { id: holder; Layout.preferredWidth: 4 }
    }

    tall: true
    closable: false
    dialogWidth: 1180
    buttons: [
        Button { objectName: "decline"; enabled: !show.speaking; fill: Theme.portrait; text: qsTr("Awards.Skip") },
        Button { objectName: "next"; enabled: !show.speaking; kind: "main"; fill: Theme.portrait; text: qsTr("Awards.Next"); iconName: "arrow_forward" }
    ]

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.padding

        Portrait { objectName: "portrait"; size: Theme.portrait ? 80 : 104; Layout.alignment: Qt.AlignTop }
        ColumnLayout {
            spacing: 4
            RowLayout {
                Label { kind: "heading"; text: qsTr("Awards.Season") }
                Label { objectName: "progress"; kind: "quiet"; fill: false }
            }
            RowLayout {
                spacing: 8
                Art { objectName: "flag"; implicitWidth: 30; implicitHeight: 20 }
                Label { objectName: "place"; kind: "title" }
            }
            GridLayout {
                columns: Theme.portrait ? 1 : 2
                columnSpacing: 6
                rowSpacing: 0
                Label { objectName: "presenterName"; kind: "strong"; fill: false }
                Label { objectName: "presenterRole"; kind: "quiet" }
            }
            Label { objectName: "words"; kind: Theme.portrait ? "body" : "speech"; wrap: true }
        }
    }
    Scroll {
        objectName: "blocks"
        Layout.preferredHeight: 200
        stretch: true

        Rows {
            objectName: "competitions"
            Layout.fillHeight: true
            columns: Theme.portrait ? 1 : 2
            spacing: Theme.gap
            row: Card {
                id: block

                property bool isLeague
                property string winnersPicture

                inset: true
                stretch: true
                padding: Theme.gap

                RowLayout {
                    spacing: Theme.gap
                    Art { objectName: "trophy"; size: Theme.portrait ? 72 : 140 }
                    ColumnLayout {
                        Layout.fillHeight: false
                        spacing: 4
                        RowLayout {
                            Art { objectName: "badge"; size: 24; visible: picture !== "" }
                            Label { objectName: "name"; kind: "heading" }
                        }
                        RowLayout {
                            spacing: 8
                            Art { picture: block.winnersPicture; size: 40; visible: picture !== "" }
                            Label { id: winner; objectName: "winner"; kind: Theme.portrait ? "strong" : "title"; wrap: true; visible: text !== "" }
                            Label { tone: "quiet"; text: qsTr("Awards.Undecided"); visible: winner.text === "" }
                        }
                        ColumnLayout {
                            visible: block.isLeague
                            spacing: 4
                            Honour { objectName: "manager"; caption: qsTr("Awards.Manager") }
                            Honour { objectName: "topScorer"; caption: qsTr("Awards.TopScorer") }
                            Honour { objectName: "player"; caption: qsTr("Awards.Player") }
                            Honour { objectName: "youngPlayer"; caption: qsTr("Awards.YoungPlayer") }
                        }
                    }
                }
            }
        }
    }
}
