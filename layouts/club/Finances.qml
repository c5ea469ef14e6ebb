import QtQuick
import QtQuick.Layouts
import "../kit"

ClubPage {
    id: page
    title: qsTr("Club Finances")
    actions: Button { objectName: "commercialManager"; fill: Theme.portrait; text: qsTr("Finances.CommercialManager"); iconName: "person" }

    Columns {
        acrossInPortrait: 2
        Figure { objectName: "balance"; Layout.fillHeight: true; heading: qsTr("Overview.Balance") }
        Figure { objectName: "net"; Layout.fillHeight: true; heading: qsTr("Finances.Net") }
        Figure { objectName: "wages"; property bool overspent: false; property bool allowed: false; Layout.fillHeight: true; heading: qsTr(overspent ? (allowed ? "Budget.WagesOverAllowed" : "Budget.WagesOverspent") : "Finances.WagesLeft") }
        Figure { objectName: "transfers"; property bool overspent: false; property bool allowed: false; Layout.fillHeight: true; heading: qsTr(overspent ? (allowed ? "Budget.FundsOverAllowed" : "Budget.FundsOverspent") : "Finances.FundsLeft") }
    }
    Columns {
        Layout.fillHeight: true

        Card {
            heading: qsTr("Finances.Revenue")
            Layout.preferredWidth: 1.5
            Layout.fillHeight: true

            Rows {
                objectName: "revenue"
                spacing: Theme.portrait ? Theme.gap : 14
                row: GridLayout {
                    id: line
                    property string caption
                    property string text
                    property string before
                    property string change
                    property string tone: "quiet"
                    property real share
                    property real shareBefore

                    columns: 3
                    columnSpacing: Theme.gap
                    rowSpacing: 0

                    Cell { text: line.caption }
                    Cell { span: Theme.portrait ? 148 : 160; kind: "strong"; align: "right"; text: line.text }
                    Chip { Layout.rowSpan: 2; Layout.preferredWidth: 52; soft: true; tone: line.tone; text: line.change; opacity: line.change ? 1 : 0 }
                    ColumnLayout {
                        Layout.preferredWidth: 1
                        spacing: 2
                        Meter { value: line.share; tone: "good" }
                        Meter { value: line.shareBefore; tone: "quiet"; implicitHeight: 3 }
                    }
                    Cell { span: Theme.portrait ? 148 : 160; kind: "quiet"; align: "right"; text: line.before; fontSizeMode: Text.HorizontalFit }
                }
            }
            Label { objectName: "tvDeal"; kind: "quiet"; wrap: true }
        }
        Tickets { objectName: "tickets"; Layout.preferredWidth: 1.15; Layout.fillHeight: true }
        Card {
            heading: qsTr("Finances.BoardsView")
            Layout.fillHeight: true

            Portrait { objectName: "face"; size: Theme.portrait ? 104 : 176; Layout.alignment: Qt.AlignHCenter }
            MeterRow { objectName: "confidence"; caption: qsTr(page.chairman ? "Finances.InTheFinances" : "Finances.InYou") }
            Facts { objectName: "standing" }
        }
    }
}
