import QtQuick
import QtQuick.Layouts
import "../kit"
import "../squad"

// See MyStaffDataCard.
Page {
    id: page

    property bool ours
    property bool employed
    property bool onThePitch

    component Action: Button { fill: true; Layout.preferredWidth: 1; Layout.minimumWidth: 0; Layout.fillHeight: true; leftPadding: 8 }
    component Sentence: Label { kind: "quiet"; wrap: true }

    actions: [
        Button { objectName: "terminate"; visible: page.employed; kind: "danger"; fill: Theme.portrait; text: qsTr("Player.Release") },
        Button { objectName: "renew"; visible: page.employed; kind: "main"; fill: Theme.portrait; text: qsTr("Staff.Renew") }
    ]

    Scroll {
        objectName: "body"
        stretch: !Theme.portrait
        // A long list of players runs below the page's foot: the edge fades and the mark shows that more lies there.
        fadeInto: Theme.page
        markAlways: true

        Columns {
            Layout.fillHeight: true

            TallStack {
                // The actions stand right under the person and take the column's spare height, so that they are in
                // view when another column runs long.
                Identity { Layout.fillHeight: !page.employed }
                Card {
                    visible: page.employed
                    padding: Theme.gap
                    Layout.fillHeight: true

                    ColumnLayout {
                        spacing: 8

                        GridLayout {
                            Layout.fillWidth: true
                            columns: 2
                            columnSpacing: 8
                            rowSpacing: 8

                            Action { objectName: "meet"; text: qsTr("Staff.Meet") }
                            Action { objectName: "instruct"; text: qsTr("Staff.Instruct") }
                            Action { objectName: "training"; text: qsTr("Staff.Training") }
                            Action { objectName: "playingStyle"; text: qsTr("Staff.TeachMyStyle") }
                            Action { objectName: "shortlist"; text: qsTr("Market.Shortlist") }
                            Action { objectName: "finances"; text: qsTr("Staff.Finances") }
                            Action { objectName: "campaigns"; text: qsTr("Staff.Campaigns") }
                            Action { objectName: "fitnessCamp"; text: qsTr("Staff.FitnessCamp") }
                            Action { objectName: "squadRehab"; text: qsTr("Staff.SquadRehab") }
                            Action { objectName: "u23Players"; text: qsTr("Staff.SeeSquad") }
                            Action { objectName: "course" }
                            Action { objectName: "moraleBoost"; text: qsTr("Boost.StaffMorale") }
                            Action { objectName: "newRole"; text: qsTr("Staff.NewRole") }
                            Action { objectName: "promote"; text: qsTr("Staff.Promote") }
                            Action { objectName: "demote"; text: qsTr("Staff.Demote") }
                        }
                        // In portrait the third column lies far below; the note stands under the prices.
                        Sentence {
                            visible: Theme.portrait && text !== ""
                            text: priceScale.text
                            Layout.fillWidth: true
                        }
                    }
                }
            }
            TallStack {
                visible: page.onThePitch

                Attributes {}
                Tactics {}
            }
            TallStack {
                visible: page.ours

                Card {
                    objectName: "recordBox"
                    heading: qsTr("Staff.Record")

                    Label { objectName: "record"; kind: "strong"; wrap: true }
                }
                TallCard {
                    heading: qsTr("Staff.Notes")
                    visible: notes.text !== ""

                    Label { id: notes; objectName: "notes"; wrap: true }
                }
                TallCard {
                    objectName: "injuriesBox"
                    heading: qsTr("Staff.TreatmentRoom")

                    Rows { objectName: "injured"; row: InjuredRow {} }
                    EmptyState { objectName: "noInjuries"; iconName: "healing"; text: qsTr("Staff.NoInjuries") }
                }
                TallCard {
                    objectName: "scientistBox"
                    heading: qsTr("Staff.ShortOfFitness")

                    Cards { objectName: "unfit"; narrowest: Theme.portrait ? 84 : 96; spacing: 0; row: AdviceCard {} }
                    Sentence { objectName: "allFit"; text: qsTr("Staff.AllFit") }
                    Label { kind: "heading"; text: qsTr("Staff.ShortOfSharpness"); Layout.topMargin: 8 }
                    Cards { objectName: "rusty"; narrowest: Theme.portrait ? 84 : 96; spacing: 0; row: AdviceCard {} }
                    Sentence { objectName: "allSharp"; text: qsTr("Staff.AllSharp") }
                }
                TallCard {
                    objectName: "commercialBox"
                    heading: qsTr("Staff.Takings")

                    Stat { objectName: "sponsorship"; caption: qsTr("Staff.Sponsorship") }
                    Stat { objectName: "commercial"; caption: qsTr("Staff.Commercial") }
                    Stat { objectName: "gate"; caption: qsTr("Tickets.GateThisSeason") }
                    Stat { objectName: "merchandise"; caption: qsTr("Staff.Merchandise") }
                    Stat { objectName: "ticket"; caption: qsTr("Staff.Ticket") }
                    Stat { objectName: "fanbase"; caption: qsTr("Staff.Fanbase") }
                }
                TallStack {
                    objectName: "scoutBox"

                    SearchDisplay { objectName: "search" }
                    TallCard {
                        heading: qsTr("Staff.Reports")

                        Rows { objectName: "scouted"; row: ScoutedRow {} }
                        Sentence { objectName: "noReports"; text: qsTr("Staff.NoReports") }
                    }
                }
                TallCard {
                    objectName: "u23Box"
                    heading: qsTr("Staff.Under23s")

                    Prospects { objectName: "under23s" }
                }
                TallCard {
                    objectName: "academyBox"
                    heading: qsTr("Academy.Title")

                    AcademySection { objectName: "academy" }
                }
                Card {
                    visible: !Theme.portrait && priceScale.text !== ""

                    Sentence { id: priceScale; objectName: "priceScale" }
                }
            }
        }
    }
}
