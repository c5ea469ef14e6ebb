import QtQuick
import QtQuick.Layouts
import "../kit"

Centred {
    title: qsTr("DataSet.Title")

    Columns {
        Choice { objectName: "dataSet1"; iconName: "public"; text: qsTr("DataSet.First"); about: qsTr("DataSet.FirstAbout") }
        Choice { objectName: "dataSet2"; iconName: "travel_explore"; tone: "info"; text: qsTr("DataSet.Second"); about: qsTr("DataSet.SecondAbout") }
    }
    Button { objectName: "back"; Layout.alignment: Qt.AlignHCenter; text: qsTr("Back") }
}
