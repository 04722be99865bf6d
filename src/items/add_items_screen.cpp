#include "items/add_items_screen.h"

#include "core/errors.h"
#include "dbf/queries.h"
#include "items/preset_row_panel.h"
#include "ui/scrolling.h"

#include <QBoxLayout>

#include <limits>

namespace tolvenar::items {
namespace {

using namespace ui;
using namespace store::item_names;
using enum store::ItemKind;

constexpr Preset presets[] = {
    {politicalStatus, Text},
    {u"籍贯", Text},
    {birthDate, Date},
    {education, Text},
    {u"身份证号码", Text},
    {u"工作时间", Date},
    {mobile, Text},
    {u"联系电话", Text},
    {u"职务", Text},
    {u"任职时间", Date},
    {workUnit, Text},
    {u"单位地址", Text},
    {post, Text},
    {u"主要特长", Text},
    {u"家庭驻地", Text},
    {u"邮箱", Text},
    {u"个人简历", Memo},
    {u"家庭成员及主要社会关系", Memo},
    {u"主要贡献", Memo},
    {u"备注", Memo},
};

Item fixedItems()
{
    std::vector<Item> labels{u"本系统默认设定的项目："};
    for (const dbf::Column& column : store::fixedColumns())
        labels.insert(labels.end(), {gap(spacing), styled(label(column.name), Look::Accent)});
    return Row(labels);
}

QWidget* notesCard(QLabel* count)
{
    // On a small display the notes scroll, rather than push the rows together or the buttons out of sight.
    QWidget* notes = card(
        u"说明：", scrolling(Column{
                       count,
                       note(u"2.员工编号、姓名、员工类别、性别和民族5个项目为本系统的默认的员工资料项目，"
                            "在进行员工资料项目编辑时，请【不要使用】。"),
                       note(u"3.项目类型中：【文本】类型如：姓名、单位；【日期】类型如出生年月、工作时间；"
                            "【多栏】类型如：个人简历、主要贡献。"),
                       note(u"4.本模块可以重复操作，可以添加与系统已有项目不同的项目名称。"),
                       note(u"5.“√”选项目后，【项目名称】可修改成您需要的名称。"
                            "但是项目名称中不能有空格，也不能包含半角的*!^-&/等系统不能识别的符号。"),
                       stretch,
                   }));
    notes->setMinimumWidth(110);
    notes->setMaximumWidth(220);
    return notes;
}

QString progressText(double percent)
{
    return u"正在形成员工资料数据库，请等待（%1％）..........."_s.arg(
        percent > 0 ? QString::number(percent, 'f', 2) : QString());
}

} // namespace

AddItemsScreen::AddItemsScreen(const Context& context)
    : Screen(context, "ygxmzdxz", u"员工项目选择"), notes_(notesCard(count_))
{
    items_->setSelectionMode(QAbstractItemView::NoSelection);
    items_->setSizeHint(600, 134);
    items_->wrapNames();
    setBody(Column{
        Row{heading(u"员工资料项目选择"), stretch, fixedItems()},
        grow(beside_ = group(
                 Row{grow(Column{card(presetRows()), grow(underRows_ = group(Row{grow(items_)}))}), notes_})),
        Row{u"操作提示：选择项目请在选择框上打“√”。", stretch, defaults_, gap(spacing), startOver_,
            gap(spacing), styled(button(u"确定", "add", &AddItemsScreen::add), Look::Primary)},
    });
    setPreferredSize(1300, 0);
    on(defaults_, &QCheckBox::clicked, &AddItemsScreen::tickDefaults);
    on(startOver_, &QCheckBox::clicked, &AddItemsScreen::startOver);
    on(&store(), &store::Store::layoutChanged, &AddItemsScreen::showItems);
    showItems();
}

bool AddItemsScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        placeNotes();
    return Screen::eventFilter(watched, event);
}

void AddItemsScreen::placeNotes()
{
    int shortfall = std::numeric_limits<int>::min();
    for (const PresetRowPanel* row : rows_)
        shortfall = std::max(shortfall, row->nameShortfall());
    auto* const wide = static_cast<QBoxLayout*>(beside_->layout());
    auto* const narrow = static_cast<QBoxLayout*>(underRows_->layout());
    const bool under = narrow->indexOf(notes_) >= 0;
    // Beside the rows again only where they would keep their names whole with the notes at their widest.
    if (under ? shortfall + (notes_->maximumWidth() + spacing) / 2 > 0 : shortfall <= 0)
        return;
    (under ? narrow : wide)->removeWidget(notes_);
    (under ? wide : narrow)->addWidget(notes_);
}

Item AddItemsScreen::presetRows()
{
    for (const Preset& preset : presets) {
        auto* row = rows_.emplace_back(new PresetRowPanel(int(rows_.size()) + 1, preset));
        on(row->tickBox(), &QCheckBox::clicked, [this, row](bool ticked) { tickRow(row, ticked); });
        row->nameBox()->installEventFilter(this);
    }
    const auto closeTogether = [](auto first, auto last) {
        QWidget* half = group(Column(std::vector<Item>(first, last)));
        half->layout()->setSpacing(spacing / 2);
        return grow(half);
    };
    const auto middle = rows_.begin() + std::ssize(rows_) / 2;
    // Close together too, so that the longest preset name keeps its room on a small display.
    QWidget* halves = group(Row{closeTogether(rows_.begin(), middle), separator(Qt::Vertical),
                                closeTogether(middle, rows_.end())});
    halves->layout()->setSpacing(spacing / 2);
    return halves;
}

void AddItemsScreen::showItems()
{
    const dbf::Table employees = store().employees();
    count_->setText(u"1.本系统已有【%1】个员工资料项目。"_s.arg(employees.columnCount()));

    const QStringList names = dbf::namesOf(store::userItems(employees));
    const int perLine = items_->model()->columnCount();
    QList<QStringList> lines;
    for (qsizetype first = 0; first < names.size(); first += perLine)
        lines.append(names.mid(first, perLine));
    if (lines.isEmpty())
        lines.append(QStringList{QString(), u"本系统无员工资料项目"_s});
    items_->setRows(lines);
}

void AddItemsScreen::tickRow(PresetRowPanel* row, bool ticked)
{
    if (ticked) {
        row->choose(nextPosition_++);
        row->nameBox()->revisit();
    } else {
        row->clear();
        row->setKind(Text);
        nextPosition_ = std::max(1, nextPosition_ - 1);
    }
}

void AddItemsScreen::tickDefaults(bool ticked)
{
    if (!ticked) {
        clearRows();
    } else if (desk().confirm(Title::Gentle, u"您确定将员工资料项目设定为【默认】的项目吗？"_s)) {
        for (int position = 1; PresetRowPanel * row : rows_)
            row->choose(position++);
    } else {
        defaults_->setChecked(false);
    }
}

void AddItemsScreen::startOver(bool ticked)
{
    if (ticked && desk().confirm(Title::Gentle, u"您确定对以上您选择的员工资料项目全部重新选择吗？"_s)) {
        clearRows();
        nextPosition_ = 1;
    } else {
        startOver_->setChecked(false);
    }
}

void AddItemsScreen::clearRows()
{
    for (PresetRowPanel* row : rows_)
        row->clear();
}

void AddItemsScreen::add()
{
    std::vector<NewItem> chosen;
    std::vector<const PresetRowPanel*> chosenRows;
    for (const PresetRowPanel* row : rows_) {
        if (std::optional<NewItem> item = row->item()) {
            chosen.push_back(std::move(*item));
            chosenRows.push_back(row);
        }
    }
    // The row that a check refuses gets the focus.
    const auto checkEach = [&](const auto& check) {
        for (size_t i = 0; i < chosen.size(); ++i) {
            try {
                check(chosen[i]);
            } catch (const Refusal&) {
                chosenRows[i]->nameBox()->revisit();
                throw;
            }
        }
    };
    // A name that the tables cannot hold would make the question pointless.
    checkEach([](const NewItem& item) { gbk::requireEncodable(storedTexts({item})); });
    if (!desk().confirm(Title::Sincere,
                        u"您确定想添加员工资料项目吗？\n"
                        "特别提示：添加员工资料项目，可能造成员工信息资料丢失，请慎重操作！"_s))
        return;
    checkEach([](const NewItem& item) { checkItemName(item.name); });
    progress_->during(progressText, [&](const Progress& progress) { addItems(store(), chosen, progress); });
    desk().inform(Title::Gentle, u"员工资料数据库形成完毕！\n请运行员工添加模块，添加员工资料！"_s);
}

} // namespace tolvenar::items
