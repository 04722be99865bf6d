#pragma once

#include "browse/record_page.h"
#include "ui/boxes.h"
#include "ui/overlays.h"
#include "ui/panel.h"
#include "ui/photo_view.h"

namespace tolvenar::browse {

/// One employee, read-only: the fixed items, the user items in their slots, and the photo.
class RecordView : public ui::Panel {
    Q_OBJECT

public:
    RecordView(const ui::Context& context, QStringView moreMemosTip);

    /// Hands the slots to this table's items, unless they have them already, and empties every box.
    void prepareFor(const dbf::Table& employees);
    /// The record display, for a table that the view was prepared for.
    void xs_llzl(const dbf::Table& employees, int row);
    /// Empty boxes, and the placeholder for the photo.
    void clear();

    void closeItemOverflow() { moreItems_->hide(); }

    QSize minimumSizeHint() const override;
    /// Its least width with three slots a row.
    int roomyWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    void memoDoubleClicked(int column);

private:
    template <typename Box>
    struct Slot {
        QLabel* label;
        Box* box;
    };

    QLayout* itemGrid();
    void arrange(int slotsInARow);
    /// The least width that shows so many slots side by side, each box whole.
    int widthFor(int slotsInARow) const;
    ui::Item memoGrid(int first, int count, int columns) const;
    void createSlots();
    void createOverlays(QStringView moreMemosTip);
    void assignSlots(const dbf::Table& employees);
    void showPhoto(const QString& path);

    std::vector<Slot<ui::TextBox>> fixed_; ///< by column
    std::vector<Slot<ui::TextBox>> items_;
    std::vector<Slot<ui::MemoBox>> memos_;
    std::vector<Slot<ui::TextBox>> gridSlots_; ///< in the order of their places
    QGridLayout* grid_ = nullptr;
    int slotsInARow_ = 0;
    ui::PhotoView* photo_ = new ui::PhotoView("Image1", {124, 164});
    ui::PhotoView* enlargedPhoto_ = new ui::PhotoView("Image2", {600, 600});
    ui::OverflowPanel* moreItems_ = nullptr;
    ui::OverflowPanel* moreMemos_ = nullptr;

    dbf::Columns assignedFor_;
    SlotColumns columns_;
};

} // namespace tolvenar::browse
