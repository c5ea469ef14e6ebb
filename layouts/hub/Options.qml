import QtQuick
import QtQuick.Layouts
import "../kit"

Page {
    title: qsTr("Options.Title")
    actions: Button { objectName: "save"; kind: "main"; text: qsTr("Options.Save"); iconName: "save"; fill: Theme.portrait }

    Scroll {
        Columns {
            Stack {
                Card {
                    heading: qsTr("Options.ThisGame")
                    spacing: 0

                    Stat { objectName: "lastSave"; caption: qsTr("Options.LastSaved"); Layout.topMargin: 8 }
                    MenuRow { objectName: "saveAndQuit"; iconName: "logout"; text: qsTr("Options.SaveAndQuit"); detail: qsTr("Options.SaveAndQuitDetail") }
                    MenuRow { objectName: "settings"; iconName: "tune"; text: qsTr("Settings.Title"); detail: qsTr("Options.SettingsDetail") }
                    MenuRow { objectName: "editor"; iconName: "edit"; text: qsTr("Options.Editor"); detail: qsTr("Options.EditorDetail") }
                    MenuRow { objectName: "account"; iconName: "account_circle"; text: qsTr("Options.Account"); detail: qsTr("Options.AccountDetail") }
                    MenuRow { objectName: "freeCoins"; iconName: "paid"; tone: "caution"; text: qsTr("Options.EarnCoins"); detail: qsTr("Options.EarnCoinsDetail") }
                    MenuRow { objectName: "help"; iconName: "help"; text: qsTr("Help.Title"); detail: qsTr("Options.HelpDetail"); ruled: false }
                    MenuRow { objectName: "feedback"; iconName: "mail"; text: qsTr("Help.Feedback"); ruled: false }
                }
            }
            Stack {
                Card {
                    objectName: "job"
                    heading: qsTr("Options.YourJob")
                    spacing: 0

                    MenuRow { objectName: "overview"; iconName: "shield"; text: qsTr("Options.Overview"); detail: qsTr("Options.OverviewDetail") }
                    MenuRow { objectName: "philosophy"; iconName: "psychology"; text: qsTr("Options.Philosophy"); detail: qsTr("Options.PhilosophyDetail") }
                    MenuRow { objectName: "resign"; iconName: "work_off"; tone: "bad"; text: qsTr("Resign.Action"); detail: qsTr("Options.ResignDetail"); ruled: false }
                }
                Card {
                    heading: qsTr("Options.YourCareer")
                    spacing: 0

                    MenuRow { objectName: "restart"; iconName: "restart_alt"; tone: "bad"; text: qsTr("Options.Restart"); detail: qsTr("Options.RestartDetail"); ruled: false }
                }
            }
        }
    }
}
