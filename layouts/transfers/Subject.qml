import QtQuick
import QtQuick.Layouts
import "../kit"

// The player whose fee is being talked about.
Card {
    objectName: "subject"
    inset: true
    spacing: 4
    Layout.fillHeight: true

    Person { Layout.bottomMargin: 4 }
    Stat { objectName: "value"; caption: qsTr("Player.Value") }
    Stat { objectName: "wages"; caption: qsTr("Player.WeeklyWage") }
    Stat { objectName: "ends"; caption: qsTr("Mail.ContractEnds") }
}
