import QtQuick
import QtQuick.Layouts
import "../kit"

Pane {
    corner: IconButton { objectName: "back"; iconName: "close"; tone: "quiet"; Layout.margins: -10 }
    buttons: [
        Button { objectName: "build"; kind: "main"; text: qsTr("Grounds.Build"); fill: true },
        Fact { objectName: "refusal"; iconName: "lock"; tone: "caution" }
    ]

    Stepper { objectName: "tier" }
    Stack {
        spacing: 0

        Stat { objectName: "startingCapacity"; caption: qsTr("Grounds.StartingCapacity") }
        Stat { objectName: "maxCapacity"; caption: qsTr("Grounds.MaxCapacity") }
        Stat { objectName: "demand"; caption: qsTr("Grounds.Demand") }
        Stat { objectName: "fanbase"; caption: qsTr("Grounds.FanbaseIncrease"); tone: "good" }
        Stat { objectName: "time"; caption: qsTr("Grounds.BuildingTime") }
        Stat { objectName: "price"; caption: qsTr("Grounds.CoinPrice"); Art { picture: "coin"; size: 18 } }
    }
}
