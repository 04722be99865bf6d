/*
 * Gives a benchmark a shown workspace over a temporary staff folder, with screens opened and
 * painted before open returns, and their widgets found by object name.
 */
#pragma once

#include "hasty_desk.h"
#include "staff.h"
#include "ui/style_sheet.h"
#include "ui/workspace.h"

namespace tolvenar::bench {

/// A workspace over generated employees.
struct Office : StaffFolder {
    explicit Office(qint64 count) : StaffFolder(count)
    {
        ui::applyStyleSheet(&workspace);
        workspace.resize(1366, 640);
        workspace.show();
    }

    template <typename ScreenType>
    void open()
    {
        workspace.open<ScreenType>();
        finishPainting();
    }

    template <typename Widget>
    Widget* find(const char* name)
    {
        return workspace.findChild<Widget*>(name);
    }

    // Declared before the workspace, which is given a reference to it and is destroyed first.
    HastyDesk desk;
    ui::Workspace workspace{store, desk};
};

} // namespace tolvenar::bench
