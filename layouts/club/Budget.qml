import QtQuick
import QtQuick.Layouts
import "../kit"

// One of the two budgets. Anybody can move money into it from the other; a chairman can also set it outright.
Figure {
    id: card
    property alias moveText: move.text
    property bool settable: false
    property string refusal
    property alias about: about.text
    property alias spending: spending.text

    stretch: true

    Facts { objectName: "facts" }
    // In landscape the budgets are seen whole without scrolling: while the board's refusal stands under a card, it
    // takes the place of the card's notes, so that the refusal and the button it answers stay in sight.
    Label { id: about; objectName: "about"; kind: "quiet"; wrap: true; visible: text !== "" && (Theme.portrait || card.refusal === "") }
    Label { id: spending; kind: "quiet"; wrap: true; visible: text !== "" && (Theme.portrait || card.refusal === "") }
    Spacer {}
    Remark { visible: card.refusal !== ""; text: card.refusal }
    Button { id: move; objectName: "move"; fill: true; iconName: "swap_horiz" }
    Stepper { objectName: "set"; visible: card.settable; caption: qsTr("Budgets.Set"); figureWidth: 120 }
}
