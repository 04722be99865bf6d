/*
 * Leads the clerk through the condition rows and turns them into one query. Signals from each row
 * carry its index back to the panel, which locks, resets and opens rows so that work moves
 * downwards. An item chosen makes the rows below start afresh; a value entered opens the next row.
 * confirm gathers all the rows and emits either confirmed or incomplete.
 */
#include "browse/condition_panel.h"

#include "browse/condition_row.h"

namespace tolvenar::browse {

using namespace ui;

ConditionPanel::ConditionPanel(const Context& context) : Panel(context, "Cont_tj1")
{
    constexpr QStringView titles[] = {u"浏览条件设定之一：", u"浏览条件设定之二：", u"浏览条件设定之三：",
                                      u"浏览条件设定之四：", u"浏览条件设定之五："};

    std::vector<Item> body{section(u"浏览条件设定")};
    for (const QStringView title : titles) {
        // The size before the push is the index of the new row; the lambdas hold it by value,
        // while the row's own number counts from one.
        const size_t index = rows_.size();
        auto* row = new ConditionRow(int(index) + 1, title);
        on(row, &ConditionRow::itemChosen, [this, index] { itemChosen(index); });
        on(row, &ConditionRow::valueEntered, [this, index] { valueEntered(index); });
        on(row, &ConditionRow::valueSettled, [this, index] { valueSettled(index); });
        rows_.push_back(row);
        body.emplace_back(row);
    }
    body.push_back(stretch);
    body.push_back(Row{stretch, restartButton_, styled(confirmButton_, Look::Primary)});
    setLook(this, Look::Card);
    // Closer to its edge than other cards, so that the record beside it keeps its room on a small display.
    setBody(Column(body), spacing);
    layout()->setSpacing(spacing - 1);

    confirmButton_->setEnabled(false);
    restartButton_->setEnabled(false);
    on(&store(), &store::Store::layoutChanged, &ConditionPanel::reset);
    reset();
    setFocusProxy(rows_.front());
}

void ConditionPanel::reset()
{
    resetFrom(0);
    rows_.front()->openItem();
}

// Items already chosen above `first` are taken off the offer, so that no two rows ask for the same
// one. With `first` 2, the items of rows 0 and 1 are missing from the lists of rows 2 to 4.
void ConditionPanel::resetFrom(size_t first)
{
    const dbf::Table employees = store().employees();
    QStringList items;
    for (const dbf::Column& column : employees.columns())
        items.append(column.name);
    for (size_t row = 0; row < first; ++row)
        items.removeOne(rows_[row]->condition().item);
    // From the bottom up, so that the focus is never pushed into a row that is still open.
    for (size_t row = rows_.size(); row-- > first;)
        rows_[row]->reset(items);
}

void ConditionPanel::lockAll()
{
    for (ConditionRow* row : rows_)
        row->lock();
}

// Locking comes first, since openValue then reopens just this row's value; its item stays locked
// until a reset.
void ConditionPanel::itemChosen(size_t row)
{
    lockAll();
    resetFrom(row + 1);
    rows_[row]->openValue(store().employees(), clock().today());
    emit changing();
}

void ConditionPanel::valueEntered(size_t row)
{
    if (row + 1 < rows_.size())
        rows_[row + 1]->openItem();
    confirmButton_->setEnabled(true);
    restartButton_->setEnabled(true);
}

// Unlike valueEntered alone, this also closes the settled row. The last row has no successor to
// move on to, so it stays open for changes.
void ConditionPanel::valueSettled(size_t row)
{
    if (row + 1 == rows_.size())
        return;
    lockAll();
    valueEntered(row);
}

void ConditionPanel::confirm()
{
    std::vector<Condition> conditions;
    for (const ConditionRow* row : rows_)
        conditions.push_back(row->condition());
    const std::optional<Query> query = queryOf(conditions);
    if (!query) {
        emit incomplete();
        return;
    }
    // Checked before confirmed is emitted, and the button is disabled only after that; entering a
    // value enables it again.
    requireSearchable(*query);
    emit confirmed(*query);
    confirmButton_->setEnabled(false);
}

void ConditionPanel::restart()
{
    reset();
    setFocus();
    emit restarted();
}

} // namespace tolvenar::browse
