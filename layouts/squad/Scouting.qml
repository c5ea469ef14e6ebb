import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    id: page

    property bool hasReports

    title: qsTr("Scouting.Title")

    Scroll {
        stretch: true

        Columns {
            Layout.fillHeight: true
            SearchDisplay { objectName: "headScout" }
            SearchDisplay { objectName: "overseasScout" }
            SearchDisplay { objectName: "youthScout" }
        }
        Card {
            heading: qsTr("Scouting.Reports")

            Rows { objectName: "reports"; columns: Theme.portrait ? 1 : 3; columnSpacing: 32; row: ScoutedRow { Layout.maximumWidth: 360 } }
            Label { visible: !page.hasReports; tone: "quiet"; wrap: true; text: qsTr("Scouting.NoReports") }
        }
    }
}
