/*
 * Offers two ways to an employee, a list narrowed by category and a search by number and name, and
 * reports the outcome by signals. The two ways exclude each other: a pick empties the search boxes
 * and disables the button, while typing in them takes the choice from the list. listed_ and
 * listedRows_ are the table and rows behind the list, and list() replaces them together so that a
 * line leads to the right employee.
 */
#include "records/finder_panel.h"

#include "dbf/queries.h"
#include "records/employee_search.h"

#include <QKeyEvent>

namespace tolvenar::records {
namespace {

// Serves as the first choice of scope and as the value that narrowToScope() tests for, so both
// must use this one constant.
const QString everybody = u"全部"_s;

/// A caption that takes a second line where the panel must give way.
QLabel* caption(QStringView text)
{
    QLabel* made = ui::label(text);
    made->setWordWrap(true);
    return made;
}

} // namespace

using namespace ui;

FinderPanel::FinderPanel(const Context& context, const dbf::Table& employees) : Panel(context)
{
    // The categories are gathered once, from the table passed in; reset() selects 全部 again but
    // does not gather them anew.
    scope_->setChoices(QStringList{everybody} + dbf::distinctValues(employees, store::CategoryColumn));
    list_->setSizeHint(208, 160);
    setBody(Column{
        Form{{u"范围：", scope_}},
        grow(list_),
        caption(u"请选择或输入【员工编号】："),
        number_,
        caption(u"请选择或输入【员工姓名】："),
        name_,
        search_,
    });
    setFocusProxy(list_);

    on(scope_, &ComboBox::edited, &FinderPanel::narrowToScope);
    on(list_, &ListView::chosen, &FinderPanel::pick);
    on(number_, &ComboBox::edited, &FinderPanel::startSearching);
    on(name_, &ComboBox::edited, &FinderPanel::startSearching);
    on(name_, &ChoiceBox::aboutToDropDown, &FinderPanel::narrowNames);
    reset();
}

void FinderPanel::reset()
{
    const dbf::Table employees = store().employees();
    scope_->setValue(everybody);
    list(employees, dbf::allRows(employees));
    clearSearchBoxes();
    search_->setEnabled(false);
    offerEverybody(employees);
}

void FinderPanel::setReadOnly(bool scope, bool searchBoxes)
{
    scope_->setReadOnly(scope);
    number_->setReadOnly(searchBoxes);
    name_->setReadOnly(searchBoxes);
}

void FinderPanel::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // click() does nothing on a disabled button, so Enter does not search while startSearching()
    // has it turned off for empty boxes.
    if (isEnter && (focusWidget() == number_ || focusWidget() == name_))
        search_->click();
    else if (isEnter && focusWidget() == list_)
        emit pickConfirmed();
    else
        Panel::keyPressEvent(event);
}

void FinderPanel::list(const dbf::Table& employees, dbf::Rows rows)
{
    listed_ = employees;
    listedRows_ = std::move(rows);
    list_->setRows(listed_, listedRows_, {store::NumberColumn, store::NameColumn});
}

void FinderPanel::offerEverybody(const dbf::Table& employees)
{
    const dbf::Rows rows = dbf::allRows(employees);
    number_->setChoices(textsOf(employees, store::NumberColumn, rows));
    name_->setChoices(textsOf(employees, store::NameColumn, rows));
}

void FinderPanel::clearSearchBoxes()
{
    number_->setValue({});
    name_->setValue({});
}

void FinderPanel::pick(int line)
{
    clearSearchBoxes();
    search_->setEnabled(false);
    // The line is a position in listedRows_, so the key comes from the listed table and not from a
    // fresh one, whose rows may have moved.
    emit picked({listed_, listedRows_[line]});
}

void FinderPanel::narrowToScope()
{
    const dbf::Table employees = store().employees();
    // Rows without a name are left out whatever the scope, 全部 included.
    const dbf::Rows named = namedRows(employees);
    const QString scope = scope_->value();
    list(employees, scope == everybody ? named : equalTo(scope, employees, store::CategoryColumn, named));
}

void FinderPanel::startSearching()
{
    list_->setChosenRow({});
    // One filled box is enough for a search.
    search_->setEnabled(!number_->value().isEmpty() || !name_->value().isEmpty());
    emit deselected();
}

// Shortens the choices of names to those that begin with the typed text, just before they drop
// down. offerEverybody() brings the full choices back on a reset or a search.
void FinderPanel::narrowNames()
{
    if (name_->value().isEmpty())
        return;
    const dbf::Table employees = store().employees();
    name_->setChoices(
        textsOf(employees, store::NameColumn,
                beginningWith(name_->value(), employees, store::NameColumn, namedRows(employees))));
}

void FinderPanel::runSearch()
{
    const dbf::Table employees = store().employees();
    // Runs before anything is changed: when it refuses a text that GBK cannot hold, the list, the
    // choices and the typed text stay as they are.
    const dbf::Rows hits = search(employees, number_->value(), name_->value());
    offerEverybody(employees);
    // Several hits replace the list for the clerk to pick from. A single hit is passed on as a key
    // with the list left alone, and no hit empties the boxes.
    if (hits.empty()) {
        clearSearchBoxes();
        scope_->setValue(everybody);
        emit foundNobody();
    } else if (hits.size() == 1) {
        emit foundOne({employees, hits.front()});
    } else {
        list(employees, hits);
        emit foundSeveral();
    }
}

} // namespace tolvenar::records
