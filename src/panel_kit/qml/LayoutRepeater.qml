import QtQuick

// A repeater whose items sit straight in a row, column or grid layout. Qt
// 6.4's layouts keep laying out the items a repeater took away until their
// next polish, and a move or resize of the layout before it (a bound x or
// width, a margin, the window's size) reads them freed once their deferred
// delete has run; so the layout takes in each new set of items at once. A
// new array or count as the model always changes `count`, and so does an
// item model's row added or taken; a reset keeping the row count does not,
// so an item model that resets so needs its own call.
Repeater {
    onCountChanged: if (parent) parent.ensurePolished()
}
