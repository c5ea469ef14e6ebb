import QtQuick

// The captions above TableRows: give it Cells of the kind "heading", with the rows' spans.
TableRow {
    tappable: false
    implicitHeight: 26
}
