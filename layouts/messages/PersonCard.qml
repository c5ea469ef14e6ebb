import QtQuick
import QtQuick.Layouts
import "../kit"

// The player or member of staff whom a mail is about; see MailCards.h.
Tile {
    id: card

    property bool isPlayer

    spacing: 4

    RowLayout {
        spacing: Theme.gap
        Layout.bottomMargin: 4

        Portrait { objectName: "portrait"; size: 76 }
        ColumnLayout {
            spacing: 2

            Label { objectName: "name"; kind: "title" }
            Label { objectName: "role"; kind: "quiet" }
            RowLayout {
                Art { objectName: "badge"; size: 22 }
                Label { objectName: "club"; kind: "quiet" }
            }
        }
        ColumnLayout {
            Layout.fillWidth: false
            Chip { objectName: "rating"; Layout.alignment: Qt.AlignRight }
            PositionChip { objectName: "position"; visible: card.isPlayer; Layout.alignment: Qt.AlignRight }
        }
    }
    Flow {
        Layout.fillWidth: true
        spacing: 4

        Chip { objectName: "shirt" }
        Chip { objectName: "status"; soft: true }
        Chip { objectName: "captain"; soft: true; tone: "info"; text: qsTr("Mail.Captain") }
    }
    Label { objectName: "suspension"; kind: "quiet"; tone: "bad"; wrap: true }
    Label { objectName: "injury"; kind: "quiet"; tone: "bad"; wrap: true }
    Stat { objectName: "age"; caption: qsTr("Mail.Age") }
    Stat { objectName: "nationality"; caption: qsTr("Mail.Nationality") }
    Stat { objectName: "foot"; caption: qsTr("Mail.Foot"); visible: card.isPlayer }
    Stat { objectName: "style"; caption: qsTr("Mail.Style"); visible: !card.isPlayer }
    Stat { objectName: "value"; caption: qsTr("Mail.Value"); visible: card.isPlayer }
    Stat { objectName: "wage"; caption: qsTr("Mail.Wage") }
    Stat { objectName: "expiry"; caption: qsTr("Mail.ContractEnds") }
    RowLayout {
        visible: card.isPlayer
        spacing: Theme.padding

        MeterRow { objectName: "fitness"; caption: qsTr("Hub.Fitness") }
        MeterRow { objectName: "sharpness"; caption: qsTr("Hub.Sharpness") }
    }
}
