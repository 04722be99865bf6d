#pragma once

#include "browse/query.h"
#include "browse/selection.h"
#include "ui/screen.h"

namespace tolvenar::ui {
class ListView;
}

namespace tolvenar::browse {

class RecordView;

/// What both browse screens are: a selection of employees, shown one at a time beside their list, and the
/// toolbar that moves through it and starts its outputs. A screen adds its own way of selecting.
class BrowseFrame : public ui::Screen {
    Q_OBJECT

public:
    /// It outlasts blank(), so that it can still be handed over.
    const Selection& selection() const { return selection_; }
    /// The row of `selection().employees` that the record view shows. There is one whenever the toolbar's
    /// output buttons are enabled.
    int shownRow() const { return selection_.rows.at(position_); }
    /// Whole, as in "浏览条件：全部员工".
    QString conditionLine() const;

    /// Appends a button to the toolbar, to be enabled while an employee is shown.
    void addOutputButton(QToolButton* button);
    /// Empties the list and the record view, and disables the toolbar, until the next selection.
    void blank();

    /// Publishes the page text of the employee shown.
    QString xsbjwj1();
    /// Writes a text into the file named after the employee shown, puts it on the clipboard, and returns
    /// the file's path.
    QString publishText(BytesView text);

    void closing() override;

signals:
    /// On a memo of the employee shown, by its column in `selection().employees`.
    void memoDoubleClicked(int column);
    /// The outputs have nothing to work on any more, or something else: their panels should close.
    void selectionWithdrawn();
    /// Every box of the screen is to be emptied.
    void blanked();

protected:
    struct Variant {
        const char* name;
        QStringView caption;
        QStringView moreMemosTip; ///< where it differs from that of the other "更多"
        bool folds = false;       ///< whether the selector goes above the list when room is short
    };

    /// Refuses while two employees share a key.
    BrowseFrame(const ui::Context& context, const Variant& variant);

    /// Completes the screen, with `selector` at its left, and shows everybody.
    void layOut(QWidget* selector);
    RecordView* recordView() const { return recordView_; }

    void resizeEvent(QResizeEvent* event) override;

    /// Shows the first employee found. A query of an item that has gone selects nothing.
    void select(const Query& query);
    /// Leaves no selection, no condition line and an empty working copy.
    void deselect();
    /// Keeps what is shown, but out of reach, until the next selection.
    void suspend();
    void emptyList();
    void setConditionLine(const QString& text);

private:
    enum class Mode { Showing, Suspended, Blank };

    void replaceSelection(Selection selection);
    void moveTo(int position);
    void setMode(Mode mode);
    void updateControls();

    void fold();

    bool folds_;
    QWidget* selectorAndList_ = nullptr;
    Selection selection_;
    int position_ = 0; ///< in `selection_.rows`
    Mode mode_ = Mode::Blank;

    RecordView* recordView_;
    ui::ListView* list_;
    QLabel* conditionLine_;
    QLabel* counter_;
    QToolButton* previous_;
    QToolButton* next_;
    QWidget* toolbar_;
    std::vector<QToolButton*> outputButtons_;
};

} // namespace tolvenar::browse
