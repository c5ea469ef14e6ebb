import QtQuick
import QtQuick.Layouts
import "../kit"

// See U23ManagerPanel.
ColumnLayout {
    id: section

    property bool empty
    property string emptyText: qsTr("Squad.NoUnder23s")

    Layout.fillHeight: false

    Cards { objectName: "prospects"; narrowest: 156; row: ProspectCard {} }
    Label { visible: section.empty; kind: "quiet"; wrap: true; text: section.emptyText }
}
