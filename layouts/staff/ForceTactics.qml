import QtQuick
import QtQuick.Layouts
import "../kit"
import "../transfers"

// See ForceTacticsPopUp.
Dialog {
    title: qsTr("Staff.SuggestTactics")
    dialogWidth: 480
    buttons: Button { objectName: "accept"; kind: "main"; fill: Theme.portrait; text: qsTr("Staff.PutItToHim") }

    Person { objectName: "manager" }
    Label { kind: "heading"; text: qsTr("Staff.Formation") }
    Dropdown { objectName: "formation" }
    Label { kind: "heading"; text: qsTr("Staff.InPossession") }
    TabBar { objectName: "mentality" }
    Label { kind: "heading"; text: qsTr("Staff.OutOfPossession") }
    TabBar { objectName: "pressing" }
    Label { kind: "quiet"; wrap: true; text: qsTr("Staff.SuggestTacticsHint") }
}
