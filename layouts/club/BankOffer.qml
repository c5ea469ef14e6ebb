import QtQuick
import QtQuick.Layouts
import "../kit"

// Money on offer, with its terms, or the reason why there is none.
Card {
    id: card
    property string text
    property string note
    property alias action: apply.text

    stretch: true

    Sum { text: card.text; visible: text !== "" }
    Label { kind: card.text ? "quiet" : "body"; wrap: true; text: card.note }
    Facts { objectName: "facts" }
    Spacer {}
    PaidButton { id: apply; objectName: "apply"; text: qsTr("Bank.Apply") }
}
