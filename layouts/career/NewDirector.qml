import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    title: qsTr("Director.Title")
    actions: Button { objectName: "continue"; kind: "main"; fill: Theme.portrait; text: qsTr("Career.Continue"); iconName: "arrow_forward" }

    Scroll {
        Columns {
            Card {
                heading: qsTr("Director.You")
                Layout.preferredWidth: 2
                Layout.fillHeight: true
                Icon { visible: !Theme.portrait; text: "badge"; size: 120; tone: "good"; Layout.alignment: Qt.AlignHCenter }
                Label { kind: "quiet"; text: qsTr("Director.FirstName") }
                Input { objectName: "firstName"; maximumLength: 24; KeyNavigation.tab: lastName }
                Label { kind: "quiet"; text: qsTr("Director.LastName") }
                Input { id: lastName; objectName: "lastName"; maximumLength: 24; KeyNavigation.tab: nationality }
                Label { kind: "quiet"; text: qsTr("Director.Nationality") }
                Input { id: nationality; objectName: "nationality"; maximumLength: 32; placeholderText: qsTr("Director.Optional") }
                Label { kind: "quiet"; text: qsTr("Director.Language") }
                Dropdown { objectName: "language" }
            }
            Card {
                heading: qsTr("Director.Country")
                Layout.preferredWidth: 3
                Layout.fillHeight: true
                Label { tone: "quiet"; wrap: true; text: qsTr("Director.CountryAbout") }
                Countries { objectName: "countries" }
            }
        }
    }
}
