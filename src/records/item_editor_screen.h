/*
 * Keeps one chosen item as the subject of a list, a grid, two panels and an overlay with a memo
 * box. The mode tells whether there is an item at all, whether it or one of its memos is being
 * edited, or whether it has been saved.
 */
#pragma once

#include "ui/boxes.h"
#include "ui/controls.h"
#include "ui/list_view.h"
#include "ui/overlays.h"
#include "ui/screen.h"

namespace tolvenar::records {

class ItemGrid;
class RangePanel;
class UniformPanel;

/// Edits one item for many employees at once, and reaches the items for which the record form has no slot.
class ItemEditorScreen : public ui::Screen {
public:
    explicit ItemEditorScreen(const ui::Context& context);

private:
    enum class Mode { NoItem, Editing, EditingMemo, Saved };

    void buildMemoEditor();
    void setMode(Mode mode);
    bool isMemoItem() const;
    void chooseItem(int line);
    void fillGrid();
    void showMemo(int line);
    void openMemo(int line);
    void closeMemo();
    void keepMemo();
    void assignToAll();
    void save();

    dbf::Column item_;
    QWidget* body_ = nullptr;
    QLabel* title_ = ui::styled(new ui::Caption({}, "itemsTitle", 12), ui::Look::Section);
    ui::ListView* items_ = new ui::ListView("items", {QString()});
    // These three have no initialiser, unlike the widgets around them, so the constructor must set
    // them before setMode() or any other method touches them.
    ItemGrid* grid_;
    RangePanel* range_;
    UniformPanel* uniform_;
    QLabel* memoNote_ = ui::note(u"说明：双击[备注]栏可编辑内容。", "memoNote");
    QPushButton* save_ = button(u"保存本资料", "save", &ItemEditorScreen::save);
    ui::Overlay* memoEditor_ = new ui::Overlay(this, "memoEditor");
    QLabel* memoTitle_ = ui::section({});
    ui::MemoBox* memo_ = new ui::MemoBox("memo", 14);
    ui::ProgressPanel* progress_ = new ui::ProgressPanel(this);
};

} // namespace tolvenar::records
