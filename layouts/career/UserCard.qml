import QtQuick
import QtQuick.Layouts
import "../kit"

// The user's face, name and standing; see UserCard.
Card {
    id: card
    property real portraitSize: 96

    RowLayout {
        spacing: Theme.padding
        Portrait { objectName: "avatar"; size: card.portraitSize }
        ColumnLayout {
            spacing: 2
            Label { objectName: "role"; kind: "heading" }
            Label { objectName: "name"; kind: "title" }
            Label { objectName: "nationality"; kind: "quiet" }
            Label { objectName: "badge"; tone: "info"; wrap: true }
        }
        Chip { objectName: "rating"; Layout.alignment: Qt.AlignTop }
    }
    MeterRow { objectName: "standing"; caption: qsTr("Profile.Rating") }
}
