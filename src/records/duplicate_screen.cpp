/*
 * Lists the employee rows whose number and name a later row repeats, and renames or deletes the
 * chosen one. The constructor throws instead of opening when there are none. employees_ and rows_
 * form a snapshot that the list and the boxes are filled from; a change is handed that snapshot
 * with the row, so that a table altered since can be noticed. After a change, refresh() takes a
 * new snapshot and showChosen() sets the mode, which governs the buttons and the two key boxes.
 */
#include "records/duplicate_screen.h"

#include "records/record_form.h"

namespace tolvenar::records {
namespace {

void requireText(ui::TextBox* box, QStringView item)
{
    if (!box->value().isEmpty())
        return;
    // Comes before the throw, which ends save() at once.
    box->revisit();
    throw Refusal(u"【%1】不能为空！\n请编辑！"_s.arg(item), Title::Gentle);
}

} // namespace

using namespace ui;

DuplicateScreen::DuplicateScreen(const Context& context) : Screen(context, "cfzlglxt", u"重复资料整理")
{
    desk().flash(loadingText);
    // recordView() takes widths and captions from employees_, so the table has to be loaded before
    // the body is built.
    employees_ = store().employees();
    if (!store::shifo_chongfu(employees_)) {
        throw Refusal(u"对不起，本系统中没有【员工编号】和【姓名】完全一致的资料！"_s, Title::Special,
                      Icon::Information);
    }

    list_ = new ListView("duplicates", {u"员工编号"_s, u"姓名"_s, u"位置"_s});
    list_->setColumnShares({3, 3, 2});
    list_->keepWhole(0, store::numberWidth);
    refresh_ = button(u"刷新", "refresh", &DuplicateScreen::refresh);
    // One button serves two steps: the mode at the moment of the click decides, and setMode()
    // keeps the text in line with it.
    modify_ = button({}, "modify", [this] { mode_ == Mode::Editing ? save() : startEditing(); });
    delete_ = button(u"删除", "delete", &DuplicateScreen::deleteChosen);
    setBody(Column{
        heading(u"重复资料整理"),
        grow(Row{grow(card(u"重复资料列表", list_), 2), grow(card(Column{recordView(), stretch}), 3)}),
        card(
            u"说  明",
            note(
                u"  1、重复资料是指员工编号和员工姓名都完全一致的员工资料。\n"
                "  2、【修改】只能对员工编号和员工姓名进行修改，其他内容修改请运行【修改员工档案资料】模块。\n"
                "  3、【删除】就是将该资料在系统中删除。")),
        Row{stretch, refresh_, styled(modify_, Look::Primary), styled(delete_, Look::Danger)},
    });
    setPreferredSize(900, 520);
    expireWithLayout();

    on(list_, &ListView::chosen, &DuplicateScreen::showChosen);
    // recordView() fills boxes_, so this must follow setBody(); at() would throw before that.
    for (const int column : {store::NumberColumn, store::NameColumn}) {
        on(boxes_.at(column), &QLineEdit::returnPressed, [this] {
            if (mode_ == Mode::Editing)
                save();
        });
    }
    refresh();
}

Item DuplicateScreen::recordView()
{
    constexpr int itemsShown = 6;

    std::vector<Field> fields;
    const auto add = [&](QStringView caption, int column, int span) {
        const dbf::Column& item = employees_.column(column);
        const bool isKey = column == store::NumberColumn || column == store::NameColumn;
        TextBox* box = isKey ? new TextBox("", item.width) : TextBox::readOnly("");
        box->setObjectName(item.name);
        boxes_[column] = box;
        fields.push_back({new Caption(caption), box, span});
    };
    add(u"员工编号：", store::NumberColumn, 1);
    add(u"姓    名：", store::NameColumn, 1);
    add(u"性    别：", store::SexColumn, 1);
    add(u"员工类别：", store::CategoryColumn, 1);
    add(u"民族：", store::EthnicGroupColumn, 1);
    // Shows up to six items after the fixed ones. A table with two such columns gets two boxes,
    // and one with none gets none.
    const int end = std::min(employees_.columnCount(), store::fixedItemCount + itemsShown);
    for (int column = store::fixedItemCount; column < end; ++column)
        add(employees_.column(column).name + u'：', column, 2);
    return Form(2, fields);
}

void DuplicateScreen::setMode(Mode mode)
{
    mode_ = mode;
    const bool editing = mode == Mode::Editing;
    // Off while editing, since refresh() would overwrite what has been typed and leave the mode.
    refresh_->setEnabled(!editing && !rows_.empty());
    modify_->setEnabled(mode != Mode::NothingChosen);
    modify_->setText(editing ? u"保存"_s : u"修改"_s);
    delete_->setEnabled(mode == Mode::Chosen);
    boxes_.at(store::NumberColumn)->setReadOnly(!editing);
    boxes_.at(store::NameColumn)->setReadOnly(!editing);
}

void DuplicateScreen::refresh()
{
    employees_ = store().employees();
    rows_ = duplicateRows(employees_);
    store().mirror(yghmxmcfwjzl,
                   [employees = employees_, rows = rows_] { return duplicateListTable(employees, rows); });
    // Both lambdas hold copies of the table and the rows, so a later change of the members does
    // not alter what they read. The last column counts rows from 1: row 4 reads 5.
    list_->setRows(int(rows_.size()), [employees = employees_, rows = rows_](int line, int column) {
        return column <= store::NameColumn ? employees.text(rows[line], column)
                                           : QString::number(rows[line] + 1);
    });
    list_->setFocus();
    showChosen();
}

void DuplicateScreen::showChosen()
{
    const std::optional<int> line = list_->chosenRow();
    // With no line chosen every box is emptied. Line breaks become spaces because the boxes are
    // single-line edits.
    for (const auto& [column, box] : boxes_)
        box->setValue(line ? employees_.text(rows_[*line], column).replace(u"\r\n"_s, u" "_s) : QString());
    setMode(line ? Mode::Chosen : Mode::NothingChosen);
}

Duplicate DuplicateScreen::chosen() const
{
    // A line must be chosen, or value() throws. setMode() enables the buttons that lead here only
    // when one is.
    return {employees_, rows_[list_->chosenRow().value()]};
}

// An outdated row refreshes the list and passes the exception on. Another refusal, such as a key
// already in use, skips refresh(), so the typed text and the editing mode remain for a second try.
void DuplicateScreen::change(const std::function<void()>& step)
{
    try {
        step();
    } catch (const OutdatedDuplicate&) {
        refresh();
        throw;
    }
    refresh();
}

void DuplicateScreen::startEditing()
{
    setMode(Mode::Editing);
    boxes_.at(store::NumberColumn)->revisit();
}

void DuplicateScreen::save()
{
    TextBox* numberBox = boxes_.at(store::NumberColumn);
    TextBox* nameBox = boxes_.at(store::NameColumn);
    requireText(numberBox, u"员工编号");
    requireText(nameBox, u"员工姓名");
    // Copied now, because refresh() inside change() refills the boxes before the closing message
    // names the employee.
    const QString number = numberBox->value();
    const QString name = nameBox->value();

    // Where the clerk goes on if the key is refused.
    numberBox->revisit();
    change([&] { renameDuplicate(store(), chosen(), number, name); });
    desk().inform(Title::Gentle,
                  u"【员工编号】为%1、【员工姓名】为%2的员工资料已修改并保存完毕！"_s.arg(number, name));
}

void DuplicateScreen::deleteChosen()
{
    // Taken once, before the question, so that the row asked about is the row deleted, and the
    // table is compared with what the clerk saw then.
    const Duplicate duplicate = chosen();
    const store::EmployeeKey key(duplicate.employees, duplicate.row);
    const QString whose = u"【员工编号】为%1、【员工姓名】为%2的员工资料"_s.arg(key.number(), key.name());
    if (!desk().confirmLoss(Title::Special, u"您确定要删除%1吗？"_s.arg(whose)))
        return;
    change([&] { deleteDuplicate(store(), duplicate); });
    desk().inform(Title::Gentle, whose + u"已从本系统中【删除】！"_s);
}

} // namespace tolvenar::records
