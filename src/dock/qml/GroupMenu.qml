import Zyv.PanelApi

// A group's popup menu: the panel's entries and the zoom entry.
PopupMenu {
    objectName: "group-menu"
}
