#pragma once

#include "exchange/sheet_import.h"
#include "ui/panel.h"

namespace tolvenar::exchange {

/// The three mode boxes of the Excel import, of which at most one is ticked, and what that mode will do.
class ModePanel : public ui::Panel {
    Q_OBJECT

public:
    enum Lock { Locked, Unlocked };

    explicit ModePanel(const ui::Context& context);

    std::optional<ImportMode> mode() const { return mode_; }
    /// What the ticked mode does, as its box explains it.
    QString explanation() const;
    /// Unticks the boxes. While they are locked, a click only asks for a column to be chosen first.
    void clear(Lock lock);

signals:
    void chosen();

private:
    void choose(ImportMode mode, bool ticked);
    void showMode();

    std::vector<QCheckBox*> boxes_;
    QLabel* explanation_ = ui::note({}, "explanation");
    std::optional<ImportMode> mode_;
    bool locked_ = true;
};

} // namespace tolvenar::exchange
