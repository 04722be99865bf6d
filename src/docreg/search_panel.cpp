/*
 * Builds the search form and turns what the clerk enters into a Query. The rows are made once,
 * with their columns for both kinds; prepare() then sets them up for one kind, and query() reads
 * the ticked ones for that kind. A click on a tick calls refresh(), which opens or locks the
 * fields beside it. The panel runs no search: it signals that the clerk confirmed or went back.
 * prepare() has to come before query(), since it sets the kind and clears what the last search
 * left.
 */
#include "docreg/search_panel.h"

#include "dbf/queries.h"
#include "docreg/plain_fields.h"
#include "docreg/tables.h"
#include "docreg/year_archive.h"

#include <QButtonGroup>
#include <QKeyEvent>

namespace tolvenar::docreg {

using namespace ui;

namespace {

// query() knows the sender row by comparing columns with this list, so the row must be built from
// it; only there does the tick for an exact match count.
const QStringList senderColumns{u"来文单位"_s};

} // namespace

SearchPanel::SearchPanel(const Context& context)
    : Panel(context, "Cont_ll1"), search_(button(u"确定", "search", &SearchPanel::confirmed))
{
    const QStringList title{column_names::title};
    const QStringList processed{column_names::processed};

    // Made ahead of the others because its box is widened by the exact tick. It therefore stands
    // first in texts_, which does not matter, as the conditions must all be met in any order.
    Field bySender = textRow(6, u"按文件单位（来文）", 4, {senderColumns, {}}, Offer::DistinctValues);
    bySender.box = Row{grow(bySender.box), exactSender_};
    // In each pair of lists the first is for incoming and the second for outgoing documents; an
    // empty one switches the row off for that kind. Number 7 is left out because the exact tick
    // has the name Check7.
    const std::vector<Field> conditions{
        textRow(1, u"按文件编号", 1, {{{u"文件号"_s}, {u"文件编号"_s}}}, Offer::EveryValue),
        textRow(2, u"按批办编号（来文）", 2, {{{u"来文编号"_s}, {}}}, Offer::EveryValue),
        dateRow(3, u"按批办时间", 1, "Optiongroup1", {processed, processed}),
        dateRow(4, u"按文件时间", 4, "Optiongroup2", {{{u"来文时间"_s}, {u"拟稿日期"_s}}}),
        textRow(5, u"按文件标题", 3, {title, title}),
        bySender,
        textRow(8, u"按文件主要内容（发文）", 5, {{{}, {u"主要内容"_s}}}),
        textRow(9, u"按拟办意见（来文）", 6, {{{u"拟办意见"_s}, {}}}),
        textRow(10, u"按拟稿部门意见（发文）", 7, {{{}, {u"拟稿意见"_s}}}),
        textRow(11, u"按拟稿人（发文）", 8, {{{}, {u"拟稿人"_s}}}),
        textRow(12, u"按主题词（发文）", 9, {{{}, {u"主题词"_s}}}),
        textRow(13, u"按文件中包含的关键词", 10,
                {keywordColumns(Kind::Incoming), keywordColumns(Kind::Outgoing)}),
    };

    QWidget* form = group(Form(2, conditions));
    form->layout()->setSpacing(cardMargin);

    setLook(this, Look::Card);
    setBody(
        Column{
            Row{heading(u"浏览条件设定"), stretch, styled(label(u"Morvessa（浏览）"), Look::Note)},
            gap(spacing),
            form,
            separator(),
            archives_,
            separator(),
            section(u"说   明"),
            note(
                u"  【确定】后，在文件列表中选择后，才能显示文件资料；浏览结果只能输出、打印，不能修改、删除。"),
            stretch,
            Row{stretch, withToolTip(styled(search_, Look::Primary), u"确定浏览条件"),
                withToolTip(button(u"返回", "back", &SearchPanel::abandoned), u"退出本页面")},
        },
        screenMargin);
    // The screen's setFocus() on the panel thus lands on the first condition.
    setFocusProxy(conditions.front().label.widget());
}

// Returns just what the form lays out; columns and offer stay in texts_ for prepare() and query().
Field SearchPanel::textRow(int check, QStringView caption, int combo, Columns columns, Offer offer)
{
    ComboBox* box = (new ComboBox(qPrintable(u"Combo%1"_s.arg(combo))))->learning();
    texts_.push_back({tickBox(check, caption), box, std::move(columns), offer});
    return {texts_.back().tick, box};
}

Field SearchPanel::dateRow(int check, QStringView caption, int firstSpinner, const char* groupName,
                           Columns columns)
{
    const DateRow row{tickBox(check, caption), numberedSpinners(firstSpinner, clock().today()),
                      new QButtonGroup(this), std::move(columns)};
    row.spinners->setCaption(caption.toString());
    dates_.push_back(row);

    const auto option = [&](QStringView text, const char* name, DateCondition::Precision precision) {
        QRadioButton* made = radioButton(text, name);
        // The enum value becomes the button's id, which query() casts back: Day 0, Year 1, Month
        // 2. None may be -1, which makes Qt choose an id of its own.
        row.precision->addButton(made, precision);
        return made;
    };
    QWidget* options = group(Row{option(u"按年月日浏览", "byDay", DateCondition::Day),
                                 option(u"只按年浏览", "byYear", DateCondition::Year),
                                 option(u"按年月浏览", "byMonth", DateCondition::Month)});
    options->setObjectName(groupName);
    return {row.tick, Row{row.spinners, gap(spacing), options, stretch}, 2};
}

QCheckBox* SearchPanel::tickBox(int number, QStringView caption)
{
    QCheckBox* tick = checkBox(caption, qPrintable(u"Check%1"_s.arg(number)));
    on(tick, &QCheckBox::clicked, &SearchPanel::refresh);
    return tick;
}

void SearchPanel::prepare(Kind kind)
{
    // Read before anything is changed, so if the register cannot be read the panel keeps its
    // former kind and ticks.
    const dbf::Table live = readRegister(store(), kind);
    kind_ = kind;
    // The search through the children also reaches the ticks for an exact match and for archives,
    // which are in neither list of rows.
    for (QCheckBox* tick : findChildren<QCheckBox*>())
        tick->setChecked(false);
    for (const TextRow& row : texts_) {
        const QStringList& columns = row.columns[int(kind)];
        row.tick->setEnabled(!columns.isEmpty());
        row.box->setEnabled(!columns.isEmpty());
        row.box->setValue({});
        if (row.offer == Offer::Typed || columns.isEmpty())
            continue;
        // The offers come from the first column of the live register, even if the search is later
        // extended to archives.
        const int column = live.columnIndex(columns.first());
        row.box->setChoices(row.offer == Offer::EveryValue ? filledValues(live, column)
                                                           : dbf::distinctValues(live, column));
    }
    // Makes sure that one button of the group is checked; otherwise checkedId() would give query()
    // a -1, which is no precision.
    for (const DateRow& row : dates_)
        row.precision->button(DateCondition::Day)->setChecked(true);
    archives_->setEnabled(!archivedYears(store()).empty());
    // Needed because setChecked() does not emit clicked, so the ticks cleared above have not
    // locked their fields.
    refresh();
}

Query SearchPanel::query() const
{
    Query query{.kind = kind_, .includesArchives = archives_->isChecked()};
    for (const TextRow& row : texts_) {
        // A ticked row without text goes into the query as well; narrow() then lets all documents
        // pass.
        if (const QStringList& columns = row.columns[int(kind_)]; row.tick->isChecked())
            query.texts.push_back({columns, row.box->value(),
                                   columns == senderColumns && exactSender_->isChecked(),
                                   u"【%1】"_s.arg(row.tick->text())});
    }
    for (const DateRow& row : dates_) {
        if (row.tick->isChecked()) {
            // first() needs a column to be there. Both date rows name one for either kind, so a
            // new date row must do the same.
            query.dates.push_back({row.columns[int(kind_)].first(),
                                   DateCondition::Precision(row.precision->checkedId()),
                                   row.spinners->year()->value(), row.spinners->month()->value(),
                                   row.spinners->day()->value()});
        }
    }
    return query;
}

void SearchPanel::keyPressEvent(QKeyEvent* event)
{
    // What the boxes, ticks and spinners leave of Enter; a button takes its own.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        search_->click();
    else
        Panel::keyPressEvent(event);
}

// Locks by tick, apart from prepare(), which disables a text row that the kind does not have.
// Radio buttons have no read-only state, so they are disabled instead.
void SearchPanel::refresh()
{
    for (const TextRow& row : texts_)
        row.box->setReadOnly(!row.tick->isChecked());
    for (const DateRow& row : dates_) {
        row.spinners->setReadOnly(!row.tick->isChecked());
        for (QAbstractButton* option : row.precision->buttons())
            option->setEnabled(row.tick->isChecked());
    }
}

} // namespace tolvenar::docreg
