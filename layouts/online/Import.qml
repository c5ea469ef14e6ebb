import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    title: qsTr("Editor.ImportTitle")

    Scroll {
        Label { tone: "quiet"; wrap: true; text: qsTr("Editor.ImportAbout") }
        Button { objectName: "nameFiles"; text: qsTr("Editor.NameFiles"); iconName: "folder" }
        Rows {
            objectName: "packs"
            spacing: 8
            row: Card {
                RowLayout {
                    spacing: Theme.gap
                    Icon { text: "inventory_2"; tone: "info"; size: 32 }
                    Label { objectName: "description"; kind: "strong"; wrap: true; Layout.preferredWidth: 1 }
                    Button { objectName: "use"; text: qsTr("Import"); iconName: "download"; Layout.minimumWidth: implicitWidth }
                }
            }
        }
        EmptyState { objectName: "note"; iconName: "cloud"; Layout.minimumHeight: 200 }
    }
}
