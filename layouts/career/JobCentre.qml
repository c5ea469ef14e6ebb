import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    id: page
    property bool anyClub: false
    property bool chosen: false
    property bool vacancies: false
    property bool beyondReach: false

    title: qsTr("Jobs.Title")
    actions: Button { objectName: "seeMore"; kind: "main"; visible: !Theme.portrait && page.chosen; text: qsTr("Jobs.SeeMore"); iconName: "arrow_forward" }

    RowLayout {
        spacing: Theme.gap
        Card {
            stretch: true
            padding: Theme.gap
            Layout.preferredWidth: 5
            Dropdown { objectName: "search" }
            RowLayout {
                visible: page.anyClub
                Layout.fillHeight: false
                spacing: 8
                Art { objectName: "flag"; implicitWidth: 36; implicitHeight: 24; visible: !Theme.portrait }
                Dropdown { objectName: "country"; Layout.preferredWidth: 2 }
                Art { objectName: "competitionBadge"; size: 36; visible: !Theme.portrait }
                Dropdown { objectName: "competition"; Layout.preferredWidth: 3 }
            }
            Label {
                kind: "quiet"
                wrap: true
                text: !page.vacancies ? qsTr("Jobs.Key") : page.beyondReach ? qsTr("Jobs.VacanciesAndBeyondKey") : qsTr("Jobs.VacanciesKey")
            }
            JobList { objectName: "jobs" }
        }
        Card {
            stretch: true
            visible: !Theme.portrait
            Layout.preferredWidth: 7
            Scroll { visible: page.chosen; fadeInto: Theme.card; JobPreview { objectName: "preview" } }
            EmptyState { visible: !page.chosen; iconName: "work"; text: qsTr("Jobs.Pick") }
        }
    }
}
