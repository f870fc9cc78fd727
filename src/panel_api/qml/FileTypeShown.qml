import QtQuick

// The type in force in the box of Qt's own file dialog, cut short with an
// ellipsis where the box is narrower than a long list of patterns: the box's
// own text field cuts it off mid-word. Its owner sets the box and makes this
// the box's content.
Text {
    textFormat: Text.PlainText
    property Item box

    objectName: "file-type-shown"
    leftPadding: 12
    rightPadding: 1
    text: box ? box.displayText : ""
    font: box ? box.font : Qt.application.font
    color: box ? box.palette.buttonText : "black"
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}
