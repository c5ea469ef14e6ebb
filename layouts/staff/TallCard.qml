import QtQuick
import QtQuick.Layouts
import "../kit"

// Takes its share of a TallStack's spare height.
Card { Layout.fillHeight: true }
