import QtQuick
import QtQuick.Layouts
import "../kit"

// See ProjectionCard.
Card {
    heading: qsTr("Projection.Title")

    Facts { objectName: "facts" }
    Remark { objectName: "warning"; tone: "bad"; text: qsTr("Projection.Warning") }
}
