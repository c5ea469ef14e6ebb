import QtQuick

// A long list of plain texts.
List {
    row: TableRow { Label { objectName: "text" } }
}
