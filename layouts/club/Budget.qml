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
    Label { id: about; objectName: "about"; kind: "quiet"; wrap: true; visible: text !== "" }
    Label { id: spending; kind: "quiet"; wrap: true; visible: text !== "" }
    Spacer {}
    Remark { visible: card.refusal !== ""; text: card.refusal }
    Button { id: move; objectName: "move"; fill: true; iconName: "swap_horiz" }
    Stepper { objectName: "set"; visible: card.settable; caption: qsTr("Budgets.Set"); figureWidth: 120 }
}
