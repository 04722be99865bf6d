#pragma once

#include "overview/birthday_lists.h"
#include "overview/reminder_panel.h"

namespace tolvenar::ui {
class ListView;
}

namespace tolvenar::overview {

class BirthdayCard;

/// `Cont_shrts`: the main window's lists of those whose birthday is near.
class BirthdayPanel : public ReminderPanel {
public:
    explicit BirthdayPanel(const ui::Context& context);

private:
    struct Page {
        QLabel* count;
        ui::ListView* list;
    };

    std::pair<QStringView, ui::Item> addPage(QStringView caption, const char* name);
    bool isSwitchedOn() const override;
    bool load() override;
    bool confirmOutput(const QString& question);
    void printLists();
    void exportWorkbook();

    BirthdayLists lists_;
    std::vector<Page> pages_; ///< one for each list
    QTabWidget* periods_ = nullptr;
    BirthdayCard* card_;
};

} // namespace tolvenar::overview
