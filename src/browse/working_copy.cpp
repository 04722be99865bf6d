/*
 * Registers a selection's rows as the contents of the working copy, provided its columns still
 * equal those of the store's employees.
 */
#include "browse/working_copy.h"

namespace tolvenar::browse {

void mirrorWorkingCopy(store::Store& store, const Selection& selection)
{
    if (selection.employees.columns() != store.employees().columns())
        return;
    // The selection is captured by value because the function may run after the caller's reference
    // has ended.
    store.mirror(store::tables::qirn_llzk,
                 [selection] { return selection.employees.withRows(selection.rows); });
}

} // namespace tolvenar::browse
