import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    component Key: RowLayout {
        property alias icon: symbol.text
        property alias tone: symbol.tone
        property alias text: meaning.text

        Layout.preferredWidth: 1
        Icon { id: symbol; size: 20 }
        Label { id: meaning; kind: "quiet"; wrap: true }
    }

    dialogWidth: 460

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: 24
        Art { objectName: "homeShirt"; size: 56 }
        Art { objectName: "badge"; size: 56 }
        Art { objectName: "awayShirt"; size: 56 }
    }
    SquadFigures { objectName: "figures"; visible: Theme.portrait }
    Divider {}
    GridLayout {
        columns: 2
        Key { icon: "copyright"; tone: "info"; text: qsTr("Player.Captain") }
        Key { icon: "swap_horiz"; tone: "caution"; text: qsTr("Squad.KeyOnLoan") }
        Key { icon: "healing"; tone: "bad"; text: qsTr("Squad.KeyInjured") }
        Key { icon: "local_offer"; tone: "poor"; text: qsTr("Transferlisted") }
        Key { icon: "block"; tone: "bad"; text: qsTr("Squad.KeySuspended") }
        Key { icon: "hourglass_bottom"; tone: "quiet"; text: qsTr("Squad.KeyExpiring") }
    }
    Label { kind: "quiet"; wrap: true; text: qsTr("Squad.KeyBars") }
    // The portrait list has no columns of appearances and goals.
    Label { kind: "quiet"; wrap: true; visible: !Theme.portrait; text: qsTr("Squad.KeyBrackets") }
}
