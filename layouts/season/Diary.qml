import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    actions: Costs {}

    Month {}
    Label { kind: "quiet"; wrap: true; text: qsTr("CalText") }
}
