import QtQuick
import QtQuick.Layouts
import "../kit"
import "../matchday" as MatchDay

Page {
    id: page

    property bool hasSurplus
    property bool hasVacancies
    property bool ownReport // The user is the manager whose plans these are.

    component Key: Row {
        property alias icon: symbol.text
        property alias tone: symbol.tone
        property alias text: meaning.text

        spacing: 4
        Icon { id: symbol; size: 16 }
        Label { id: meaning; kind: "quiet" }
    }

    title: qsTr("Report.Title")
    actions: [
        Button { objectName: "reassign"; fill: Theme.portrait; text: qsTr("Report.Reassign") },
        Button { objectName: "askManager"; kind: "main"; fill: Theme.portrait; text: qsTr("Report.Ask") }
    ]

    Scroll {
        id: view
        stretch: true

        Columns {
            Layout.fillHeight: true

            Stack {
                Layout.preferredHeight: Math.max(480, view.height - (Theme.portrait ? 24 : 0))
                Layout.preferredWidth: 5
                spacing: 0

                TabBar { objectName: "formation" }
                MatchDay.Pitch { id: pitch; objectName: "pitch"; row: AdviceCard { ground: pitch } }
            }
            Stack {
                Layout.preferredWidth: 6
                Layout.fillHeight: true
                spacing: 8

                Card {
                    padding: Theme.gap

                    RowLayout {
                        spacing: Theme.gap

                        Portrait { objectName: "manager"; size: 64; Layout.alignment: Qt.AlignTop }
                        ColumnLayout {
                            spacing: 4
                            Label { objectName: "managersName"; kind: "strong" }
                            Label { objectName: "thoughts1"; kind: "quiet"; tone: "normal"; wrap: true }
                            Label { objectName: "thoughts2"; kind: "quiet"; tone: "normal"; wrap: true }
                        }
                    }
                }
                Card {
                    heading: qsTr("Report.Reserves")
                    padding: Theme.gap
                    Cards { objectName: "reserves"; narrowest: Theme.portrait ? 84 : 96; spacing: 0; row: AdviceCard {} }
                    Label { visible: page.hasVacancies; kind: "quiet"; wrap: true; text: page.ownReport ? qsTr("Report.VacanciesOwn") : qsTr("Report.Vacancies") }
                }
                Card {
                    heading: page.ownReport ? qsTr("Report.OthersOwn") : qsTr("Report.Others")
                    padding: Theme.gap
                    Layout.fillHeight: true
                    Cards { objectName: "surplus"; narrowest: Theme.portrait ? 84 : 96; spacing: 0; row: AdviceCard {} }
                    Label { visible: !page.hasSurplus; kind: "quiet"; wrap: true; text: page.ownReport ? qsTr("Report.NoOthersOwn") : qsTr("Report.NoOthers") }
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 8
                    Key { icon: "star"; tone: "good"; text: qsTr("Report.Star") }
                    Key { icon: "arrow_upward"; tone: "poor"; text: qsTr("Report.Upgrade") }
                    Key { icon: "visibility"; tone: "info"; text: qsTr("Report.Watch") }
                    Key { icon: "local_offer"; tone: "poor"; text: qsTr("Report.Sell") }
                    Key { icon: "logout"; tone: "bad"; text: qsTr("Report.Release") }
                    // A borrowed player's mark, which could be read as a player sent out on loan.
                    Key { icon: "swap_horiz"; tone: "caution"; text: qsTr("Squad.KeyOnLoan") }
                }
            }
        }
    }
}
