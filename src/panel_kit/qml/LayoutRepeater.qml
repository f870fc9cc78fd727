import QtQuick

// A repeater whose items sit straight in a row, column or grid layout. Qt
// 6.4's layouts keep laying out the items a repeater took away until their
// next polish, and a move or resize of the layout before it (a bound x or
// width, a margin, the window's size) reads them freed once their deferred
// delete has run; so the layout takes in each new set of items at once. A
// new array or count as the model always changes `count`; an item model's
// reset that keeps the row count does not, but it makes every item again,
// so the last item made calls too.
Repeater {
    onCountChanged: if (parent) parent.ensurePolished()
    onItemAdded: (index) => { if (index === count - 1 && parent) parent.ensurePolished() }
}
