import QtQuick

// The kit's pop-up. Only the tour shows it.
Dialog {
    dialogWidth: 760
    closable: false
    buttons: [
        Button { text: qsTr("NotNow"); fill: Theme.portrait },
        Button { kind: "main"; text: qsTr("Kit.SeeTargets"); fill: Theme.portrait }
    ]

    Speech {}
}
