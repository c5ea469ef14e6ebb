import QtQuick
import QtQuick.Layouts
import "../kit"

ClubPage {
    title: qsTr("Sponsors.Title")

    Columns {
        Layout.fillHeight: true

        Card {
            Layout.fillHeight: true

            Art {
                objectName: "kit"
                Layout.alignment: Qt.AlignHCenter
                size: Theme.portrait ? 180 : 320

                Art { objectName: "shirtSponsor"; x: (parent.width - width) / 2; y: parent.height * 0.38; width: parent.width * 0.42; height: width / 3 }
            }
            Label { kind: "heading"; text: qsTr("Sponsors.Total") }
            Sum { objectName: "total"; tone: "good" }
            MeterRow { objectName: "main"; caption: qsTr("Sponsors.Main"); tone: "info" }
            MeterRow { objectName: "adverts"; caption: qsTr("Sponsors.Adverts"); tone: "info" }
        }
        Rows {
            objectName: "deals"
            Layout.preferredWidth: 1.7
            Layout.fillHeight: true
            spacing: 8
            row: Card {
                id: card
                property string deal
                property string sponsor
                property string expiry
                property string revenue

                stretch: true

                RowLayout {
                    Layout.fillHeight: true
                    spacing: Theme.gap
                    Art { objectName: "logo"; size: 52; visible: card.sponsor !== "" }
                    Emblem { visible: card.sponsor === ""; implicitWidth: 52; implicitHeight: 52; iconName: "search"; tone: "quiet" }
                    ColumnLayout {
                        spacing: 4
                        Label { kind: "heading"; text: card.deal }
                        Label { kind: Theme.portrait ? "strong" : "speech"; text: card.sponsor || qsTr("Sponsors.Free") }
                    }
                    ColumnLayout {
                        Layout.fillWidth: false
                        spacing: 4
                        Label { kind: Theme.portrait ? "strong" : "title"; align: "right"; text: card.revenue }
                        Label { kind: "quiet"; align: "right"; text: card.expiry; visible: text !== "" }
                    }
                }
            }
        }
    }
}
