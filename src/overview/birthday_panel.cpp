#include "overview/birthday_panel.h"

#include "core/output_files.h"
#include "overview/birthday_card.h"
#include "ui/list_view.h"

#include <QDir>

namespace tolvenar::overview {
namespace {

using namespace ui;

/// Numbers, names of up to four characters, dates and mobile numbers stay whole; the other columns share
/// what is left, and a value too long for its column comes whole as a tip.
class EmployeeList : public ListView {
public:
    EmployeeList()
        : ListView("list", {u"员工编号"_s, u"姓名"_s, u"性别"_s, u"民族"_s, u"工作单位"_s, u"出生年月"_s,
                            u"手机号码"_s})
    {
        constexpr int nameBytes = 8;
        constexpr int dateCharacters = 10;
        constexpr int mobileDigits = 11;
        setColumnShares({74, 72, 44, 72, 100, 90, 106});
        keepWhole(0, store::numberWidth);
        keepWhole(1, nameBytes);
        keepWhole(5, dateCharacters);
        keepWhole(6, mobileDigits);
        setSizeHint(610, 260);
    }
};

} // namespace

BirthdayPanel::BirthdayPanel(const Context& context)
    : ReminderPanel(context, "Cont_shrts", &store::Settings::setBirthdayReminder),
      card_(new BirthdayCard(context))
{
    periods_ = pages("periods",
                     {addPage(u"今日", "today"), addPage(u"明日", "tomorrow"), addPage(u"后日", "dayAfter"),
                      addPage(u"本周内", "week"), addPage(u"本月内", "month")});
    setBody(u"员工生日提示", Column{grow(periods_), card_},
            Row{toolButton("print", u"打印本提示", "print", &BirthdayPanel::printLists),
                toolButton("workbook", u"将本提示形成Excel编辑用表格", "exportWorkbook",
                           &BirthdayPanel::exportWorkbook)});
}

std::pair<QStringView, Item> BirthdayPanel::addPage(QStringView caption, const char* name)
{
    const Page page{styled(label(u"共【】位", "count"), Look::Accent), new EmployeeList};
    on(page.list, &ListView::chosen,
       [this, index = pages_.size()](int row) { card_->showEmployee(lists_[index], row); });
    pages_.push_back(page);

    QWidget* body =
        group(Column{Row{section(u"%1过生日的员工"_s.arg(caption)), stretch, page.count}, grow(page.list)});
    body->setObjectName(name);
    return {caption, body};
}

bool BirthdayPanel::isSwitchedOn() const
{
    return store::Settings(store()).birthdayReminder();
}

bool BirthdayPanel::load()
{
    const dbf::Table employees = store().employees();
    // Unlike the switch, an item that has gone takes its lists with it: they would tell of nobody's birthday.
    if (!birthDateColumn(employees))
        return false;

    card_->hide();
    store().photos().zhpshouji();
    lists_ = birthdayLists(employees, clock().today());
    for (size_t index = 0; const BirthdayList& list : lists_) {
        const Page& page = pages_[index++];
        page.count->setText(u"共有【%1】位"_s.arg(list.count()));
        page.list->setRows(list.count(), [list](int row, int column) {
            return list.text(row, BirthdayList::Field(column));
        });
    }
    // On most days nobody has a birthday, and an empty first page would hide those that are coming.
    const auto nearest = std::ranges::find_if(lists_, &BirthdayList::count);
    if (nearest != lists_.end() && lists_[periods_->currentIndex()].count() == 0)
        periods_->setCurrentIndex(int(nearest - lists_.begin()));
    return nearest != lists_.end();
}

bool BirthdayPanel::confirmOutput(const QString& question)
{
    // The buttons are within reach beside an open screen, which may have changed the employees.
    refresh();
    return !isHidden() && desk().confirm(Title::Sincere, question);
}

void BirthdayPanel::printLists()
{
    if (confirmOutput(u"您确定想将员工的生日提示进行打印吗？"_s))
        desk().print(qirnsrdy(lists_, store::Settings(store()).yg_dydwjl1(), clock().today()));
}

void BirthdayPanel::exportWorkbook()
{
    if (!confirmOutput(u"您确定想将员工的生日提示形成Excle编辑用表格吗？"_s))
        return;
    const QString folder = desk().chooseFolder(u"文件目录选择："_s, u"请选择形成Excel文件所在的文件夹："_s);
    if (folder.isEmpty())
        return;
    const QString path =
        writeOutputFile(store().files(), folder, birthdayWorkbookName, birthdayWorkbook(lists_));
    desk().inform(Title::Plain,
                  u"Excel格式的文件形成完毕！\n（文件名称为：%1）"_s.arg(QDir::toNativeSeparators(path)));
}

} // namespace tolvenar::overview
