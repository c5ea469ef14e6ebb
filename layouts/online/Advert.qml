import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    title: qsTr("Advert.Title")
    dialogWidth: 520
    buttons: Button { objectName: "collect"; kind: "main"; fill: true }

    Card {
        inset: true
        padding: 2 * Theme.padding
        spacing: Theme.gap

        Icon { objectName: "icon"; size: 84; tone: "good"; Layout.alignment: Qt.AlignHCenter }
        Label { objectName: "headline"; kind: "title"; align: "centre"; wrap: true }
        Label { objectName: "words"; tone: "quiet"; align: "centre"; wrap: true }
        Art { picture: "logo"; Layout.preferredWidth: 160; Layout.preferredHeight: 40; Layout.alignment: Qt.AlignHCenter }
    }
    Meter { objectName: "progress"; tone: "good" }
}
