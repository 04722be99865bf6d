/*
 * Deletes employees from two pages, one where they are picked from a list and one where number and
 * name are typed. Both share the base page's boxes, photo and deleteMatching, which finds the rows
 * through the page's own matching, asks, and hands them to the archive. A page's deleteEmployee
 * supplies the wording of the question.
 */
#include "records/delete_pages.h"

#include "core/errors.h"
#include "core/gbk.h"
#include "dbf/queries.h"
#include "records/archive.h"
#include "records/employee_search.h"

namespace tolvenar::records {

using namespace ui;

// The derived page supplies the two boxes, read-only or for typing, and lays them out through
// details.
DeletePage::DeletePage(const Context& context, const char* name, TextBox* number, TextBox* employeeName)
    : Panel(context, name), number_(number), name_(employeeName),
      delete_(styled(button(u"删除", "delete", &DeletePage::deleteEmployee), Look::Danger))
{
    showPlaceholder();
}

Item DeletePage::details(QStringView numberCaption, QStringView nameCaption)
{
    photo_->setFixedSize(photo_->sizeHint());
    return Column{
        aligned(photo_, Qt::AlignHCenter),
        gap(spacing),
        label(numberCaption),
        number_,
        label(nameCaption),
        name_,
        stretch,
        Row{stretch, delete_},
    };
}

void DeletePage::showPlaceholder()
{
    photo_->setPicture({}, store().photos().placeholder());
}

void DeletePage::showPhotoOf(const store::EmployeeKey& key)
{
    photo_->setPicture(store().photos().find(key), store().photos().placeholder());
}

// `question` has %1 for the number and %2 for the name.
void DeletePage::deleteMatching(const QString& question)
{
    // Copied before the question, because clear empties the boxes and the closing message still
    // needs the values.
    const QString number = number_->value();
    const QString name = name_->value();
    const auto requireMatches = [&] {
        dbf::Rows rows = matching(store().employees());
        if (rows.empty()) {
            throw Refusal(
                u"对不起，本系统中没有员工编号为【%1】、姓名为【%2】的员工，没有删除任何资料！"_s.arg(number,
                                                                                                      name));
        }
        return rows;
    };
    // Refuses at once if nobody matches, so that no pointless question is asked.
    requireMatches();
    if (!desk().confirmLoss(Title::Sincere, question.arg(number, name)))
        return;
    // Row numbers are not kept across the question, which may have stood open for hours.
    deleteEmployees(store(), requireMatches());
    clear();
    // Sent when the rows are gone and the page is cleared, but before the message, so listeners do
    // not wait for the user to close it.
    emit deleted();
    desk().inform(Title::Gentle,
                  u"姓名为【%1】\n员工编号为【%2】的员工的信息资料已从本系统中删除！"_s.arg(name, number));
}

void DeletePage::clear()
{
    number_->clear();
    name_->clear();
}

ChooseToDeletePage::ChooseToDeletePage(const Context& context)
    : DeletePage(context, "choosePage", TextBox::readOnly("number"), TextBox::readOnly("name"))
{
    setBody(Row{grow(list_), gap(spacing),
                grow(details(u"您选择删除的【员工编号】为：", u"您选择删除的员工【姓名】为："))});
    // Focus given to the page goes to the list.
    setFocusProxy(list_);
    on(list_, &ListView::chosen, &ChooseToDeletePage::choose);
    refill();
}

void ChooseToDeletePage::refill()
{
    // The list shows every row of this copy in table order, so choose can use a row it is given as
    // an index into `listed_`. Both must be replaced together.
    listed_ = store().employees();
    list_->setRows(listed_, dbf::allRows(listed_), {store::NumberColumn, store::NameColumn});
}

void ChooseToDeletePage::choose(int row)
{
    // Keeps the key and not the row, since rows may have moved by the time of the deletion.
    chosen_.emplace(listed_, row);
    number_->setValue(chosen_->number());
    name_->setValue(chosen_->name());
    showPhotoOf(*chosen_);
}

dbf::Rows ChooseToDeletePage::matching(const dbf::Table& employees) const
{
    // Finds every employee with the chosen key. value() throws without a choice, which
    // deleteEmployee rules out beforehand.
    return chosen_.value().rowsIn(employees);
}

void ChooseToDeletePage::deleteEmployee()
{
    if (!chosen_)
        throw Refusal(u"请先在列表中选择要删除的员工！"_s, Title::Gentle, Icon::Information);
    deleteMatching(u"您确定要删除员工编号为【%1】\n姓名为【%2】的员工的信息资料吗？"_s);
}

void ChooseToDeletePage::clear()
{
    DeletePage::clear();
    // Forgets the key along with the emptied boxes; otherwise the next click on the button would
    // look for the employee just deleted.
    chosen_.reset();
    list_->setFocus();
}

TypeToDeletePage::TypeToDeletePage(const Context& context)
    : DeletePage(context, "typePage", new TextBox("number"), new TextBox("name"))
{
    setBody(Row{stretch,
                grow(details(u"您输入您想删除的【员工编号】：", u"请输入您想删除的员工【姓名】："), 2),
                stretch});
    // Both boxes start empty. The handlers below enable the button as soon as one of them has
    // text, so a number or a name alone will do.
    delete_->setEnabled(false);
    for (TextBox* box : {number_, name_}) {
        on(box, &QLineEdit::textChanged,
           [this] { delete_->setEnabled(!number_->value().isEmpty() || !name_->value().isEmpty()); });
        // The photo is looked up when a box is left, not at each keystroke.
        on(box, &TextBox::left, &TypeToDeletePage::lookUpPhoto);
    }
}

// Text that GBK cannot express is not made into a key; the placeholder is shown instead.
void TypeToDeletePage::lookUpPhoto()
{
    // An earlier photo must not stand beside the name of somebody else who is about to be deleted.
    if (gbk::canEncode(number_->value() + name_->value()))
        showPhotoOf({number_->value(), name_->value()});
    else
        showPlaceholder();
}

dbf::Rows TypeToDeletePage::matching(const dbf::Table& employees) const
{
    // Reads the boxes anew at each call, so the search after the question uses what they hold
    // then.
    return findExactly(employees, number_->value(), name_->value());
}

void TypeToDeletePage::deleteEmployee()
{
    deleteMatching(u"您确定要删除员工编号为【%1】\n员工姓名为【%2】的员工的信息资料吗？"_s);
}

} // namespace tolvenar::records
