import QtQuick
import QtQuick.Layouts
import "../kit"

Pane {
    id: window

    property string level
    property string purpose
    property bool building: false

    corner: Chip { text: window.level; tone: "good"; soft: true }
    buttons: [
        Button { objectName: "preview"; fill: true; visible: !window.building },
        Button { objectName: "upgrade"; kind: "main"; text: qsTr("Grounds.Upgrade"); fill: true; visible: !window.building },
        Button { objectName: "expedite"; kind: "main"; text: qsTr("ExpediteRequest"); iconName: "fast_forward"; fill: true; visible: window.building }
    ]

    Segments { objectName: "levels" }
    Label { kind: "quiet"; text: window.purpose; wrap: true; bottomPadding: 4 }
    Progress {}
    Stack {
        visible: !window.building
        spacing: 8

        Fact { objectName: "revenueNow"; iconName: "fastfood" }
        Fact { objectName: "revenueThen"; iconName: "trending_up" }
        Fact { objectName: "cost"; iconName: tone === "normal" ? "payments" : tone === "good" ? "verified" : "lock" }
        Fact { objectName: "duration"; iconName: "schedule" }
    }
}
