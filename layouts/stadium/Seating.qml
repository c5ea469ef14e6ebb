import QtQuick
import QtQuick.Layouts
import "../kit"

Pane {
    id: window

    property string level
    // The meter counts the seating's own levels, which are not the stadium's.
    property string seatsLevel
    property bool building: false

    corner: Chip { text: window.level; tone: "good"; soft: true }
    buttons: [
        Button { objectName: "newStadium"; text: qsTr("Develop New Stadium"); fill: true; visible: !window.building },
        Button { objectName: "upgrade"; kind: "main"; text: qsTr("Upgrade Seating"); fill: true; visible: !window.building },
        Button { objectName: "expedite"; kind: "main"; text: qsTr("ExpediteRequest"); iconName: "fast_forward"; fill: true; visible: window.building }
    ]

    Fact { objectName: "currentCapacity"; iconName: "event_seat" }
    Fact { objectName: "demand"; iconName: "groups" }
    Label { kind: "quiet"; text: window.seatsLevel; Layout.topMargin: 4 }
    Segments { objectName: "levels"; count: 5; Layout.bottomMargin: 4 }
    Progress {}
    Stack {
        visible: !window.building
        spacing: 8

        Stepper { objectName: "newCapacity" }
        Fact { objectName: "cost"; iconName: "payments" }
        Fact { objectName: "duration"; iconName: "schedule" }
    }
}
