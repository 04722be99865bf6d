#pragma once

#include "ui/whole_text.h"

namespace tolvenar::ui {

/// Edits the cells of a grid as a clerk expects of one. A cell that is reached opens with its text
/// selected, so that typing replaces it. Enter ends the cell at once, so that keys typed ahead go where
/// it leads; Qt's own delegate ends it only on the next turn of the event loop, and the keys that wait
/// ahead of that turn land in the old cell. A cell too narrow for its text shows it whole in a tip.
class CellDelegate : public WholeTextDelegate {
public:
    /// Where Enter leads: EditNextItem goes on to the next cell, as Tab does; SubmitModelCache ends the
    /// cell and leaves the rest to the grid's closeEditor().
    explicit CellDelegate(QObject* parent, EndEditHint afterEnter = EditNextItem);

    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EndEditHint afterEnter_;
};

} // namespace tolvenar::ui
