import QtQuick
import QtQuick.Layouts
import "../kit"

// What the mark beside each rating says: whether the person would come to the user's club.
Flow {
    Layout.fillWidth: true
    Layout.topMargin: 6
    spacing: Theme.gap

    Repeater {
        model: [
            { icon: "thumb_up", tone: "good", text: qsTr("Market.InterestKeen") },
            { icon: "thumbs_up_down", tone: "caution", text: qsTr("Market.InterestPersuadable") },
            { icon: "remove", tone: "quiet", text: qsTr("Market.InterestNone") }
        ]
        RowLayout {
            spacing: 4
            Icon { text: modelData.icon; tone: modelData.tone; size: 16 }
            Label { kind: "quiet"; fill: false; text: modelData.text }
        }
    }
}
