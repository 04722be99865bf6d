#pragma once

#include "ui/list_view.h"
#include "ui/overlays.h"
#include "ui/screen.h"

namespace tolvenar::items {

class PresetRowPanel;

/// Adds up to twenty user items at a time, from rows that propose the usual ones.
class AddItemsScreen : public ui::Screen {
public:
    explicit AddItemsScreen(const ui::Context& context);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::Item presetRows();
    /// Where the notes beside the rows would cut a preset name, they go beside the list of items.
    void placeNotes();
    void showItems();

    void tickRow(PresetRowPanel* row, bool ticked);
    void tickDefaults(bool ticked);
    void startOver(bool ticked);
    void clearRows();
    void add();

    std::vector<PresetRowPanel*> rows_;
    /// The position that the next ticked row receives.
    int nextPosition_ = 1;

    QCheckBox* defaults_ = ui::checkBox(u"默认", "defaults");
    QCheckBox* startOver_ = ui::checkBox(u"全部重选", "startOver");
    ui::ListView* items_ = new ui::ListView("items", {u"系统已有的资料项目列表"_s, {}, {}});
    QLabel* count_ = ui::note({}, "count");
    QWidget* notes_;
    QWidget* beside_ = nullptr;
    QWidget* underRows_ = nullptr;
    ui::ProgressPanel* progress_ = new ui::ProgressPanel(this);
};

} // namespace tolvenar::items
