import QtQuick

// The kit's pop-up. Only the tour shows it.
Dialog {
    dialogWidth: 760
    closable: false
    buttons: [
        Button { text: "Not now"; fill: Theme.portrait },
        Button { kind: "main"; text: "See his targets"; fill: Theme.portrait }
    ]

    Speech {}
}
