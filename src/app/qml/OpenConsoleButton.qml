import QtQuick
import Zyv.Kit

// The button the online matchers show under a failure: one look and one id
// in every window, so the log console behind the failure is a click away.
SmallButton {
    objectName: "open-console"
    label: I18n.t("console-open-button")
    icon: "icons/file-text.svg"
    textColor: Theme.textFaint
}
