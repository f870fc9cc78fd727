import QtQuick
import Zyv.Kit

// The small button at dialog size for dialog footers: padding 4 and 12,
// the surrounding text size.
SmallButton {
    verticalPadding: 4
    horizontalPadding: 12
    textSize: Theme.fontPx
}
