import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    id: page
    property int step: 1

    title: qsTr("Found.Title")
    subtitle: qsTr(step === 1 ? "Found.FirstStep" : "Found.SecondStep")
    actions: [
        Button { objectName: "takeOver"; visible: page.step > 1; fill: Theme.portrait; text: qsTr("Found.Buy"); detail: qsTr("Found.AsChairman") },
        Button {
            objectName: "apply"
            kind: "main"
            fill: Theme.portrait
            text: qsTr(page.step > 1 ? "Found.Run" : "Career.Continue")
            detail: page.step > 1 ? qsTr("Found.AsDirector") : ""
            iconName: "arrow_forward"
        }
    ]

    Scroll {
        visible: page.step === 1
        Columns {
            Card {
                heading: qsTr("Overview.TheClub")
                Layout.preferredWidth: 2
                Layout.fillHeight: true
                Art { objectName: "firstCrest"; visible: !Theme.portrait; size: 140; Layout.alignment: Qt.AlignHCenter }
                Label { kind: "quiet"; text: qsTr("Overview.EditName") }
                Input { objectName: "clubName"; maximumLength: 28 }
                Label { kind: "quiet"; text: qsTr("Overview.EditGround") }
                Input { objectName: "groundName"; maximumLength: 28 }
                RowLayout {
                    Layout.topMargin: 8
                    spacing: Theme.gap
                    Art { objectName: "leagueBadge"; size: 56 }
                    Label { objectName: "league"; wrap: true }
                }
                Dropdown { objectName: "region" }
            }
            Card {
                heading: qsTr("Found.Country")
                Layout.preferredWidth: 3
                Layout.fillHeight: true
                Countries { objectName: "countries" }
            }
        }
    }
    Scroll {
        visible: page.step > 1
        Columns {
            Card { Layout.preferredWidth: 2; Layout.fillHeight: true; KitDesigner { objectName: "designer"; roomy: !Theme.portrait; Layout.minimumHeight: roomy ? 520 : 0 } }
            Card {
                heading: qsTr("Found.Crest")
                Layout.fillHeight: true
                PictureChoice { objectName: "badges"; across: Theme.portrait ? 5 : 4; Layout.leftMargin: Theme.portrait ? 0 : 12; Layout.rightMargin: Layout.leftMargin }
                Stepper { objectName: "badgePage" }
            }
        }
    }
}
