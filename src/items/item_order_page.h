#pragma once

#include "ui/list_view.h"
#include "ui/overlays.h"
#include "ui/panel.h"

namespace tolvenar::items {

/// Re-orders the user items: the clerk moves them from one list to the other in the order wanted.
class ItemOrderPage : public ui::Panel {
public:
    ItemOrderPage(const ui::Context& context, ui::ProgressPanel* progress);

private:
    /// One of the two lists, with the buttons that move entries out of it. Every user item is in exactly one.
    struct Side {
        ui::ListView* list;
        QPushButton* moveSelected;
        QPushButton* moveAll;
        QStringList names;
    };

    void connectMoves(Side& from, Side& to);
    void move(Side& from, Side& to, const std::vector<int>& rows);
    void catchUp();
    void showSides();
    void reorder();

    ui::ProgressPanel* progress_;
    Side current_;
    Side chosen_;
    QPushButton* start_;
};

} // namespace tolvenar::items
