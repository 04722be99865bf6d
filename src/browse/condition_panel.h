#pragma once

#include "browse/conditions.h"
#include "ui/panel.h"

namespace tolvenar::browse {

class ConditionRow;

/// Up to five conditions, set from the top down: each row opens after the one above it.
class ConditionPanel : public ui::Panel {
    Q_OBJECT

public:
    explicit ConditionPanel(const ui::Context& context);

signals:
    /// The clerk has chosen an item, so that the selection shown no longer fits the conditions.
    void changing();
    void confirmed(const tolvenar::browse::Query& query);
    /// "确定" was pressed with no condition, or with a gap among them.
    void incomplete();
    void restarted();

private:
    void reset();
    void resetFrom(size_t first);
    void lockAll();
    void itemChosen(size_t row);
    void valueEntered(size_t row);
    void valueSettled(size_t row);
    void confirm();
    void restart();

    std::vector<ConditionRow*> rows_;
    QPushButton* confirmButton_ = button(u"确定", "confirm", &ConditionPanel::confirm);
    QPushButton* restartButton_ = button(u"再浏览一次", "restart", &ConditionPanel::restart);
};

} // namespace tolvenar::browse
