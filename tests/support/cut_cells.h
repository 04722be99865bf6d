#pragma once

#include <QStringList>

class QAbstractItemView;

namespace tolvenar::test {

/// The texts of the cells on show that show less than their whole text: cut at the side, or wrapped
/// onto more lines than the cell has room for. Whatever the view has hidden by collapsing a branch or by
/// scrolling does not count.
QStringList cutCells(const QAbstractItemView* view);

} // namespace tolvenar::test
