import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    id: dialog

    property string iconName

    buttons: [
        Button { objectName: "earnCoins"; fill: Theme.portrait; text: qsTr("Activities.EarnCoins") },
        Button { objectName: "buy"; kind: "main"; fill: Theme.portrait; text: qsTr("Boost.Buy"); iconName: "check" }
    ]

    RowLayout {
        spacing: Theme.padding
        Emblem { size: 88; iconName: dialog.iconName; visible: iconName !== "" }
        Portrait { objectName: "portrait"; size: 88 }
        ColumnLayout {
            Label { objectName: "description"; wrap: true }
            Label { objectName: "info"; kind: "quiet"; wrap: true }
        }
    }
    Card {
        inset: true
        padding: Theme.gap
        spacing: Theme.gap

        Effects { id: effects; objectName: "effects" }
        Divider { visible: effects.visible }
        RowLayout {
            Label { kind: "quiet"; text: qsTr("Boost.Price") }
            Art { picture: "coin"; size: 24 }
            Label { objectName: "cost"; kind: "title"; fill: false }
        }
    }
    Label { objectName: "refusal"; tone: "caution"; wrap: true }
}
