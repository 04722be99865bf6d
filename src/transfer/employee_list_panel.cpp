/*
 * Fills a list from the rows of a table and reports the chosen line as an EmployeeKey. list()
 * replaces table_ and rows_ together, and the lines and keys() are read through that pair. The
 * filter by days takes its rows from the register, whatever table listAll() was given.
 */
#include "transfer/employee_list_panel.h"

namespace tolvenar::transfer {

using namespace ui;

EmployeeListPanel::EmployeeListPanel(const Context& context, const Texts& texts) : Panel(context)
{
    days_->setSingleStep(5);
    days_->setAccessibleName(u"在岗天数"_s);
    // Left alone, it would make room for its highest value.
    days_->setFixedWidth(days_->fontMetrics().horizontalAdvance(u"00000000000"_s));
    setBody(Column{
        section(texts.title),
        grow(list_),
        Row{u"在岗天数已≥", withToolTip(days_, texts.filterTip), label(texts.afterDays), stretch},
    });
    on(days_, &Spinner::given, &EmployeeListPanel::filter);
    on(list_, &ListView::chosen, [this](int row) { emit chosen({table_, rows_[row]}); });
}

void EmployeeListPanel::listAll(const dbf::Table& table)
{
    list(table, namedRows(table));
}

void EmployeeListPanel::reset()
{
    list_->setChosenRow(std::nullopt);
    days_->setEnabled(hasNamedRow(store().table(store::tables::qirnrsdl)));
}

std::vector<store::EmployeeKey> EmployeeListPanel::keys() const
{
    std::vector<store::EmployeeKey> keys;
    keys.reserve(rows_.size());
    for (const int row : rows_)
        keys.emplace_back(table_, row);
    return keys;
}

void EmployeeListPanel::list(const dbf::Table& table, dbf::Rows rows)
{
    table_ = table;
    rows_ = std::move(rows);
    list_->setRows(table_, rows_, {store::NumberColumn, store::NameColumn});
}

void EmployeeListPanel::filter(int days)
{
    const dbf::Table transfers = store().table(store::tables::qirnrsdl);
    // With nobody in the register, the list stays as it was instead of going empty.
    if (hasNamedRow(transfers))
        list(transfers, rowsOnPostFor(transfers, days, clock().today()));
}

} // namespace tolvenar::transfer
