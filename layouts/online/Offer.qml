import QtQuick
import QtQuick.Layouts
import "../kit"

// A way of earning coins; while it is not `offered`, the `excuse` stands in place of its button.
Card {
    id: offer
    property string iconName
    property string title
    property string about
    property string action
    property string excuse
    property string kind: "quiet"
    property int reward: 0
    property bool offered: true

    Layout.fillHeight: true
    spacing: Theme.gap

    RowLayout {
        spacing: Theme.gap
        Icon { text: offer.iconName; size: 36; tone: offer.offered ? "info" : "quiet" }
        Label { kind: "speech"; font.weight: Font.Bold; text: offer.title }
        Art { visible: offer.reward > 0; picture: "coin"; Layout.preferredWidth: 24; Layout.preferredHeight: 24 }
        Label { visible: offer.reward > 0; kind: "title"; tone: "caution"; fill: false; text: "+" + offer.reward }
    }
    Label { tone: "quiet"; wrap: true; text: offer.about }
    Button { objectName: "take"; visible: offer.offered; kind: offer.kind; fill: true; text: offer.action }
    Label { visible: !offer.offered; tone: "caution"; wrap: true; text: offer.excuse }
}
