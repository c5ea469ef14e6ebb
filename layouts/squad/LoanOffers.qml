import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    title: qsTr("Loans.Offers")
    actions: Button { objectName: "watch"; iconName: "visibility"; fill: Theme.portrait }

    List {
        objectName: "offers"
        spacing: 8
        emptyText: qsTr("Loans.NoOffers")
        emptyIcon: "swap_horiz"
        row: Card {
            padding: 8

            Columns {
                rowSpacing: 4

                TableRow {
                    objectName: "player"
                    Layout.preferredWidth: 4
                    ruled: false

                    Portrait { objectName: "avatar"; size: 52 }
                    Named { Label { objectName: "terms"; kind: "quiet" } }
                    ColumnLayout {
                        Layout.fillWidth: false
                        Layout.preferredWidth: 38
                        visible: !Theme.portrait
                        Mood { objectName: "morale"; Layout.leftMargin: 7; Layout.rightMargin: -7 }
                        Meter { objectName: "fitness" }
                    }
                    Position {}
                    Rating {}
                }
                TableRow {
                    objectName: "suitor"
                    Layout.preferredWidth: 4
                    ruled: false

                    Art { objectName: "badge"; size: 44 }
                    ColumnLayout {
                        spacing: 0
                        Label { objectName: "club"; kind: "strong" }
                        Label { objectName: "squadStatus"; kind: "quiet" }
                    }
                    ColumnLayout {
                        Layout.fillWidth: false
                        spacing: 0
                        Label { objectName: "offerWage"; kind: "strong"; tone: "good"; align: "right" }
                        Label { objectName: "duration"; kind: "quiet"; align: "right" }
                    }
                }
                RowLayout {
                    Layout.fillWidth: Theme.portrait
                    Button { objectName: "reject"; kind: "danger"; fill: Theme.portrait; text: qsTr("Reject") }
                    Button { objectName: "negotiate"; fill: Theme.portrait; text: qsTr("Negotiate") }
                    Button { objectName: "accept"; kind: "main"; fill: Theme.portrait; text: qsTr("Accept") }
                }
            }
        }
    }
}
