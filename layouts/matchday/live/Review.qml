import QtQuick
import QtQuick.Layouts
import "../../kit"

// What people say of the match, beside its statistics. With no `talk` the statistics stand alone.
Scroll {
    id: review
    default property alias cards: stack.data
    property bool talk: false
    property alias heading: title.text

    anchors.fill: parent
    stretch: true

    content: Columns {
        Layout.fillHeight: true

        Stack {
            id: stack
            visible: review.talk
            Layout.preferredWidth: 3
            Layout.fillHeight: !Theme.portrait
            spacing: Theme.portrait ? 8 : Theme.gap

            Label { id: title; kind: "heading"; visible: !Theme.portrait }
        }
        Statistics {
            objectName: "statistics"
            Layout.preferredWidth: 2
            Layout.leftMargin: review.talk || Theme.portrait ? 0 : review.width / 5
            Layout.rightMargin: Layout.leftMargin
        }
    }
}
