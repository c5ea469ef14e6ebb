import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    component Setting: RowLayout {
        property alias caption: caption.text

        Layout.fillHeight: false
        spacing: Theme.gap

        Label { id: caption; wrap: true; Layout.preferredWidth: 1 }
    }
    component Choice: Dropdown { Layout.fillWidth: false; Layout.preferredWidth: Theme.portrait ? 214 : 240 }

    title: qsTr("Settings.Title")

    Scroll {
        Columns {
            Stack {
                Card {
                    heading: qsTr("Settings.Device")

                    Setting { caption: qsTr("Settings.Language"); Choice { objectName: "language" } }
                    Setting { caption: qsTr("Settings.Layout"); Choice { objectName: "orientation" } }
                    Toggle { objectName: "audio" }
                    MenuRow { objectName: "graphics"; iconName: "desktop_windows"; text: qsTr("Settings.Display"); detail: qsTr("Settings.DisplayDetail") }
                    MenuRow { objectName: "support"; iconName: "support_agent"; text: qsTr("Settings.Support"); detail: qsTr("Settings.SupportDetail"); ruled: false }
                }
            }
            Stack {
                Card {
                    heading: qsTr("Settings.Matches")

                    Setting { caption: qsTr("Settings.Speed"); Choice { objectName: "speed" } }
                    Setting { caption: qsTr("Settings.Highlights"); Choice { objectName: "highlights" } }
                }
                Card {
                    heading: qsTr("Options.YourCareer")

                    Setting { caption: qsTr("Settings.Country"); Choice { objectName: "country" } }
                    Setting { caption: qsTr("Settings.AdBoards"); Choice { objectName: "adBoards" } }
                    Setting { caption: qsTr("Settings.Loans"); Choice { objectName: "loans" } }
                }
            }
        }
    }
}
