import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    title: qsTr("Help.Title")

    Scroll {
        Columns {
            across: 2

            Repeater {
                model: [["Advance", "fast_forward"], ["Roles", "badge"], ["Board", "gavel"], ["Money", "account_balance"], ["Currencies", "paid"], ["Saving", "save"]]

                Card {
                    required property var modelData

                    Layout.fillHeight: true

                    RowLayout {
                        spacing: 8
                        Icon { text: modelData[1]; tone: "info" }
                        Label { kind: "strong"; text: qsTr("Help." + modelData[0]) }
                    }
                    Label { wrap: true; tone: "quiet"; text: qsTr("Help." + modelData[0] + "Text") }
                }
            }
        }
        Columns {
            Button { objectName: "facebook"; text: qsTr("Facebook"); iconName: "open_in_new"; fill: true }
            Button { objectName: "twitter"; text: qsTr("Twitter"); iconName: "open_in_new"; fill: true }
            Button { objectName: "forum"; text: qsTr("Forums"); iconName: "open_in_new"; fill: true }
            Button { objectName: "feedback"; text: qsTr("Help.Feedback"); iconName: "mail"; fill: true }
        }
    }
}
