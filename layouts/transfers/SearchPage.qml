import QtQuick
import QtQuick.Layouts
import "../kit"

// A list beside the `choices` that narrow it. In portrait a button swaps the two.
Page {
    id: page

    property alias choices: choiceScroll.content
    default property alias results: resultCard.content
    // A search by name has nothing to choose.
    property bool byName: false
    property bool filtering: false
    readonly property bool choosing: Theme.portrait && filtering && !byName

    actions: Button {
        objectName: "toggleFilter"
        visible: Theme.portrait && !page.byName
        fill: true
        kind: page.filtering ? "main" : "quiet"
        iconName: page.filtering ? "check" : "tune"
        text: page.filtering ? qsTr("Market.ShowResults") : qsTr("Market.Filters")
        onClicked: page.filtering = !page.filtering
    }

    content: RowLayout {
        spacing: Theme.gap

        Card {
            visible: Theme.portrait ? page.choosing : !page.byName
            stretch: true
            padding: Theme.gap
            Layout.fillWidth: Theme.portrait
            Layout.preferredWidth: 340

            Scroll { id: choiceScroll }
        }
        Card {
            id: resultCard

            visible: !page.choosing
            stretch: true
            padding: Theme.gap
            spacing: 0

            Flow {
                objectName: "budgets"
                Layout.fillWidth: true
                Layout.bottomMargin: 6
                spacing: 6

                Chip { objectName: "funds"; soft: true }
                Chip { objectName: "wages"; soft: true }
            }
        }
    }
}
