import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    title: qsTr("Career.WhereToBegin")
    canGoBack: false

    Scroll {
        Columns {
            Stack {
                Layout.preferredWidth: 2
                UserCard { objectName: "user"; portraitSize: Theme.portrait ? 72 : 112 }
                Choice { objectName: "vacancies"; selected: true; iconName: "work"; text: qsTr("Jobs.Standard"); about: qsTr("Jobs.StandardAbout") }
                Choice { objectName: "anyClub"; iconName: "public"; tone: "caution"; text: qsTr("Jobs.AnyClub"); about: qsTr("Jobs.AnyClubAbout") }
                Choice { objectName: "ownClub"; iconName: "add_moderator"; tone: "poor"; text: qsTr("Found.Title"); about: qsTr("Found.About") }
            }
            Stack {
                Layout.preferredWidth: 3
                Layout.fillHeight: true
                Label { kind: "heading"; text: qsTr("Career.Searches") }
                Rows {
                    objectName: "searches"
                    Layout.fillHeight: true
                    columns: Theme.portrait ? 1 : 2
                    spacing: Theme.gap
                    row: Choice { tone: "info" }
                }
            }
        }
    }
}
