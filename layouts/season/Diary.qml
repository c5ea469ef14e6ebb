import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    actions: Costs {}

    Month {}
    Label { objectName: "planning"; kind: "quiet"; wrap: true }
}
