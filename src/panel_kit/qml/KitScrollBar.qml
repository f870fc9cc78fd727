import QtQuick

// The scroll bar of the kit's lists, laid over the right edge of its
// `flickable`. Its lengths are the flickable's visible area, in fractions of
// the content, so a list's margins and header count as they do for the list.
KitScrollTrack {
    id: bar
    property Flickable flickable: null

    parent: flickable
    x: flickable ? flickable.width - width : 0
    width: 10
    height: flickable ? flickable.height : 0
    z: 1
    contentLength: flickable ? 1 : 0
    viewLength: flickable ? flickable.visibleArea.heightRatio : 0
    offset: flickable ? flickable.visibleArea.yPosition : 0
    moving: flickable !== null && flickable.moving

    onScrollRequested: (to) => {
        flickable.cancelFlick()
        flickable.contentY = flickable.originY + to * flickable.contentHeight
    }
}
