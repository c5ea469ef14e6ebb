import QtQuick
import QtQuick.Layouts
import "../kit"

// See AcademyManager_Panel.
ColumnLayout {
    property alias empty: prospects.empty

    Layout.fillHeight: false
    spacing: 8

    Label { objectName: "formationText"; wrap: true }
    Dropdown { objectName: "formation" }
    Label { kind: "heading"; text: qsTr("Academy.Prospects"); Layout.topMargin: 4 }
    Prospects { id: prospects; emptyText: qsTr("Academy.NoProspects") }
}
