import QtQuick
import QtQuick.Layouts
import "../kit"

// One of a staff card's columns, which in landscape all reach the foot of the page.
Stack { Layout.fillHeight: !Theme.portrait }
