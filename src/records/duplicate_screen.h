#pragma once

#include "records/duplicates.h"
#include "ui/boxes.h"
#include "ui/list_view.h"
#include "ui/screen.h"

namespace tolvenar::records {

/// Renames or deletes employees until no two share a key. It opens only while some do.
class DuplicateScreen : public ui::Screen {
public:
    explicit DuplicateScreen(const ui::Context& context);

private:
    enum class Mode { NothingChosen, Chosen, Editing };

    ui::Item recordView();
    void setMode(Mode mode);
    void refresh();
    void showChosen();
    Duplicate chosen() const;
    /// Runs a change and lists the duplicates anew, also when the list turns out to be outdated.
    void change(const std::function<void()>& step);
    void startEditing();
    void save();
    void deleteChosen();

    Mode mode_ = Mode::NothingChosen;
    dbf::Table employees_;
    dbf::Rows rows_;
    ui::ListView* list_ = nullptr;
    std::map<int, ui::TextBox*> boxes_; ///< by the employee table's column
    QPushButton* refresh_ = nullptr;
    QPushButton* modify_ = nullptr;
    QPushButton* delete_ = nullptr;
};

} // namespace tolvenar::records
