import QtQuick
import QtQuick.Layouts
import "../kit"

// See StaffSearchDataCard.
Page {
    id: page

    property bool available
    // His club would part with him for money.
    property bool buyable

    actions: [
        Button { objectName: "compensate"; visible: page.available && page.buyable; fill: Theme.portrait; text: qsTr("Talks.Compensation") },
        Button { objectName: "approach"; visible: page.available; kind: "main"; fill: Theme.portrait }
    ]

    Scroll {
        objectName: "body"
        stretch: !Theme.portrait

        Columns {
            Layout.fillHeight: true

            TallStack {
                Identity {}
                Card {
                    objectName: "quickHire"
                    heading: qsTr("Staff.QuickHire")

                    RowLayout {
                        ColumnLayout {
                            spacing: 0
                            Label { objectName: "hireWage"; kind: "strong" }
                            Label { objectName: "hireYears"; kind: "quiet" }
                        }
                        Button { objectName: "hire"; text: qsTr("Staff.HireNow") }
                    }
                    Label { objectName: "replaces"; kind: "quiet"; tone: "caution"; wrap: true }
                    Label { objectName: "standIn"; kind: "quiet"; wrap: true }
                    Label { objectName: "upFront"; kind: "quiet"; wrap: true }
                }
            }
            TallStack {
                Attributes {}
                Tactics {}
            }
            TallCard {
                visible: page.available
                spacing: Theme.gap

                RowLayout {
                    spacing: Theme.gap

                    Portrait { objectName: "boardAvatar" }
                    Label { kind: "heading"; text: qsTr("Staff.BoardsView") }
                }
                Label { objectName: "comparison"; kind: "strong"; wrap: true }
                Label { objectName: "suited"; wrap: true }
                Label { objectName: "formationNote"; wrap: true }
                Label { objectName: "styleNote"; wrap: true }
                Divider {}
                Label { objectName: "funds"; kind: "quiet" }
                Label { objectName: "wagesLeft"; kind: "quiet" }
            }
        }
    }
}
