/*
 * Lists the archived employees by deletion date and shows the chosen one's details, to be purged
 * or restored. refill takes a copy of the archive table, sorts its rows and fills the list;
 * showChosen follows the selection and switches the buttons. Both actions identify the employee by
 * key, ask first, change the store and then refill.
 */
#include "records/archive_page.h"

#include "records/archive.h"

namespace tolvenar::records {
namespace {

QString whose(const store::EmployeeKey& key)
{
    return u"员工编号【%1】、姓名【%2】的信息档案资料"_s.arg(key.number(), key.name());
}

} // namespace

using namespace ui;

ArchivePage::ArchivePage(const Context& context) : Panel(context, "archivePage")
{
    // In the order of the archive's columns from 0 on, because showChosen fills the boxes by
    // counting columns.
    constexpr std::pair<const char16_t*, const char*> ownColumns[] = {
        {u"员工编号：", "number"},      {u"姓    名：", "name"},     {u"性    别：", "sex"},
        {u"民    族：", "ethnicGroup"}, {u"员工类别：", "category"}, {u"删除日期：", "deletionDate"},
    };
    std::vector<Field> fields;
    for (const auto& [caption, name] : ownColumns)
        fields.push_back({caption, boxes_.emplace_back(TextBox::readOnly(name))});

    setBody(Row{
        grow(Column{
            Row{u"按删除日期排序：", oldestFirst_, newestFirst_, stretch},
            grow(list_),
            styled(count_, Look::Accent),
        }),
        gap(spacing),
        grow(Column{
            Form(1, fields),
            stretch,
            Row{stretch, styled(purge_, Look::Danger), styled(restore_, Look::Primary)},
        }),
    });
    oldestFirst_->setChecked(true);
    on(oldestFirst_, &QRadioButton::clicked, &ArchivePage::refill);
    on(newestFirst_, &QRadioButton::clicked, &ArchivePage::refill);
    on(list_, &ListView::chosen, &ArchivePage::showChosen);
    refill();
}

void ArchivePage::refill()
{
    // `archive_`, `rows_` and the list must change together: a line of the list is an index into
    // `rows_`, whose entries are row numbers of `archive_`.
    archive_ = store().table(store::tables::qirnsqcd);
    rows_ = archivedRows(archive_, oldestFirst_->isChecked() ? Qt::AscendingOrder : Qt::DescendingOrder);
    list_->setRows(archive_, rows_, {store::NumberColumn, store::NameColumn});
    count_->setText(rows_.empty() ? u"本系统无已删除的暂存资料！"_s : u"共有【%1】条"_s.arg(rows_.size()));
    showChosen();
}

void ArchivePage::showChosen()
{
    const std::optional<int> line = list_->chosenRow();
    for (int column = 0; TextBox * box : boxes_)
        box->setValue(line ? archive_.text(rows_[*line], column++) : QString());
    purge_->setEnabled(line.has_value());
    restore_->setEnabled(line.has_value());
}

// Needs a chosen line; value() throws without one. The buttons that lead here are disabled while
// nothing is chosen.
store::EmployeeKey ArchivePage::chosenKey() const
{
    return {archive_, rows_[list_->chosenRow().value()]};
}

void ArchivePage::purgeChosen()
{
    // Taken before refill replaces the table and the list, as the closing message still names this
    // employee.
    const store::EmployeeKey key = chosenKey();
    if (!desk().confirmLoss(Title::Gentle, u"您确定要彻底从系统中删除%1吗？"_s.arg(whose(key))))
        return;
    purge(store(), key);
    // The focus leaves the button before refill may disable it.
    list_->setFocus();
    refill();
    desk().inform(Title::Special, whose(key) + u"已从系统中彻底删除！"_s);
}

void ArchivePage::restoreChosen()
{
    const store::EmployeeKey key = chosenKey();
    if (!desk().confirm(Title::Gentle, u"您确定要将%1恢复到系统中吗？"_s.arg(whose(key))))
        return;
    // A second question, asked only if restoring would overwrite an employee now in the store.
    if (key.firstRowIn(store().employees()) &&
        !desk().confirmLoss(Title::Gentle, u"姓名为【%1】，员工编号为【%2】的档案资料本系统已存在！\n"
                                           "覆盖系统原有资料吗？"_s.arg(key.name(), key.number())))
        return;
    restore(store(), key);
    list_->setFocus();
    refill();
    desk().inform(Title::Special, whose(key) + u"已恢复到系统中！"_s);
}

} // namespace tolvenar::records
