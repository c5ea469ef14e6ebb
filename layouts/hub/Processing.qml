import QtQuick
import QtQuick.Layouts
import "../kit"

Dialog {
    closable: false
    dialogWidth: 400

    Spinner { size: 48; Layout.alignment: Qt.AlignHCenter }
    Label { kind: "title"; align: "centre"; text: qsTr("Calendar.NewSeason") }
    MeterRow { objectName: "stage"; tone: "good" }
}
