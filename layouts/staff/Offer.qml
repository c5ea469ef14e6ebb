import QtQuick
import QtQuick.Layouts
import "../kit"

// See PersonalOfferPopUp.
Dialog {
    id: dialog

    property bool affordable: true

    dialogWidth: 500
    buttons: Button { objectName: "accept"; kind: "main"; fill: Theme.portrait; enabled: dialog.affordable }

    RowLayout {
        spacing: Theme.padding

        Portrait { objectName: "avatar"; size: 84 }
        ColumnLayout {
            Label { objectName: "name"; kind: "title" }
            RowLayout {
                Icon { objectName: "icon"; size: 20; tone: "info" }
                Label { objectName: "headline"; kind: "strong"; tone: "info"; wrap: true }
            }
        }
    }
    Label { objectName: "words"; wrap: true }
    Stat { objectName: "price"; caption: qsTr("Staff.Price"); tone: dialog.affordable ? "caution" : "bad" }
    Label { visible: !dialog.affordable; kind: "quiet"; tone: "bad"; wrap: true; text: qsTr("Staff.TooDear") }
}
