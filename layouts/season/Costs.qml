import QtQuick
import QtQuick.Layouts
import "../kit"

// What a month's activities cost the club and the user.
RowLayout {
    Layout.fillHeight: false
    Layout.fillWidth: Theme.portrait
    spacing: 8

    Label { kind: "quiet"; fill: false; text: qsTr("Diary.ClubPays") }
    Label { objectName: "moneyCost"; kind: "strong"; fill: Theme.portrait; rightPadding: 12 }
    Label { kind: "quiet"; fill: false; text: qsTr("Diary.YouPay") }
    Art { picture: "coin"; size: 20 }
    Label { objectName: "coinCost"; kind: "strong"; fill: false }
}
