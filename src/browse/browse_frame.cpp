/*
 * Runs the frame for browsing employee records: a selector and a list beside the record view, with
 * buttons to step and to output. A query enters through select(), which replaces the selection,
 * fills the list and shows the first record through moveTo(). deselect() empties all of it, while
 * suspend() keeps the selection but blocks the controls. The mode, the position and the number of
 * rows together decide in updateControls() what can be used.
 */
#include "browse/browse_frame.h"

#include "browse/record_view.h"
#include "browse/working_copy.h"
#include "core/errors.h"
#include "core/gbk.h"
#include "core/output_files.h"
#include "ui/list_view.h"

#include <QTextDocument>

namespace tolvenar::browse {

using namespace ui;

namespace {

constexpr QSize toolIconSize(22, 22);

/// Runs before the first widget is made, so that a refusal leaves nothing behind.
const Context& admitted(const Context& context)
{
    context.desk.flash(u"正在载入员工数据资料，请等待........"_s);
    if (store::shifo_chongfu(context.store.employees())) {
        throw Refusal(u"对不起，数据库中有【员工编号】和【姓名】都相同的记录！\n"
                      "请运行【重复资料整理】模块，对重复资料整理后，才能运行本模块！"_s,
                      Title::Special, Icon::Information);
    }
    context.store.photos().zhpshouji();
    return context;
}

} // namespace

// The call to admitted() is an argument of the base class, so it can throw before any member
// exists. toolbar_ is built from previous_ and next_, so the class must declare it after them.
BrowseFrame::BrowseFrame(const Context& context, const Variant& variant)
    : Screen(admitted(context), variant.name, variant.caption), folds_(variant.folds),
      recordView_(new RecordView(context, variant.moreMemosTip)),
      list_(new ListView("List1", {u"姓名"_s, u"员工编号"_s})), conditionLine_(note({}, "Label_jltj")),
      counter_(styled(label({}, "Label_js"), Look::Accent)),
      previous_(toolButton("previous", u"上一条", "Command1", [this] { moveTo(position_ - 1); })),
      next_(toolButton("next", u"下一条", "Command2", [this] { moveTo(position_ + 1); })),
      toolbar_(group(Row{previous_, next_}))
{
    toolbar_->setObjectName("Container1");
    toolbar_->layout()->setSpacing(spacing / 2);
    previous_->setIconSize(toolIconSize);
    next_->setIconSize(toolIconSize);
    list_->setSizeHint(176, 200);
    // However long the conditions, they must not widen the screen: the tip has them whole.
    conditionLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    on(list_, &ListView::chosen, &BrowseFrame::moveTo);
    on(recordView_, &RecordView::memoDoubleClicked, [this](int column) {
        if (mode_ != Mode::Blank && !selection_.rows.empty())
            emit memoDoubleClicked(column);
    });
    // The selection holds a table read under the former layout, so it is dropped when the layout
    // changes.
    on(&store(), &store::Store::layoutChanged, &BrowseFrame::deselect);
}

// Completes the constructor's work once there is a selector. Until then fold() finds no
// selectorAndList_ and returns.
void BrowseFrame::layOut(QWidget* selector)
{
    setBody(Column{
        Row{heading(u"员工基本资料登记表"), gap(spacing), grow(conditionLine_), counter_, toolbar_},
        grow(Row{selectorAndList_ = group(Row{selector, list_}), grow(recordView_)}),
    });
    setPreferredSize(roomOnSmallDisplay.width(), roomOnSmallDisplay.height());
    setMaximisable();
    select(everybody());
}

void BrowseFrame::resizeEvent(QResizeEvent* event)
{
    Screen::resizeEvent(event);
    fold();
}

void BrowseFrame::fold()
{
    // Where the three would squeeze the record, the list goes under the selector, and both give way.
    if (!folds_ || !selectorAndList_)
        return;
    auto* pair = static_cast<QBoxLayout*>(selectorAndList_->layout());
    const int room = width() - 2 * screenMargin;
    const int sideBySide = pair->itemAt(0)->sizeHint().width() + spacing + list_->sizeHint().width();
    // With a spacing of 8, a selector of 200, a list of 176 and a roomy record of 600, sideBySide
    // is 384 and the limit 992: a room of 991 folds, one of 992 does not.
    const bool folded = room < sideBySide + spacing + recordView_->roomyWidth();
    if (folded == (pair->direction() == QBoxLayout::TopToBottom))
        return;
    pair->setDirection(folded ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    selectorAndList_->setMaximumWidth(folded ? std::max(room - spacing - recordView_->roomyWidth(),
                                                        selectorAndList_->minimumSizeHint().width())
                                             : QWIDGETSIZE_MAX);
}

QString BrowseFrame::conditionLine() const
{
    return conditionLine_->text();
}

void BrowseFrame::setConditionLine(const QString& text)
{
    conditionLine_->setText(text);
    // Qt wraps a tool tip only when it is rich text, hence the conversion, which also escapes
    // markup characters. An empty text is passed as it is, because its converted form would not be
    // empty and would still bring up a tip.
    conditionLine_->setToolTip(text.isEmpty() ? text : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}

void BrowseFrame::addOutputButton(QToolButton* button)
{
    button->setIconSize(toolIconSize);
    toolbar_->layout()->addWidget(button);
    setTabOrder(outputButtons_.empty() ? next_ : outputButtons_.back(), button);
    outputButtons_.push_back(button);
    updateControls();
}

void BrowseFrame::select(const Query& query)
{
    const dbf::Table employees = store().employees();
    std::optional<dbf::Rows> rows = rowsFound(query, employees, clock().today());
    // No result differs from an empty one: without a result the frame goes blank, while empty rows
    // keep the condition line and the Showing mode.
    if (!rows) {
        deselect();
        return;
    }
    replaceSelection({employees, std::move(*rows)});
    setConditionLine(u"浏览条件："_s + query.description);
    list_->setRows(employees, selection_.rows, {store::NameColumn, store::NumberColumn});
    // A query that finds no rows still gets its count here, since moveTo(0) then returns at once.
    counter_->setText(counterText(selection_, 0));
    setMode(Mode::Showing);
    moveTo(0);
}

void BrowseFrame::deselect()
{
    replaceSelection({store().employees(), {}});
    setConditionLine({});
    blank();
}

void BrowseFrame::suspend()
{
    // A blank frame has nothing to suspend and stays blank.
    if (mode_ == Mode::Showing)
        setMode(Mode::Suspended);
}

void BrowseFrame::emptyList()
{
    list_->setEntries({});
}

void BrowseFrame::blank()
{
    emptyList();
    counter_->clear();
    recordView_->clear();
    setMode(Mode::Blank);
    emit blanked();
}

void BrowseFrame::replaceSelection(Selection selection)
{
    selection_ = std::move(selection);
    // The old position might lie beyond the end of the new rows.
    position_ = 0;
    recordView_->prepareFor(selection_.employees);
    mirrorWorkingCopy(store(), selection_);
}

void BrowseFrame::moveTo(int position)
{
    if (position < 0 || position >= std::ssize(selection_.rows))
        return;
    position_ = position;
    recordView_->xs_llzl(selection_.employees, shownRow());
    list_->setChosenRow(position);
    counter_->setText(counterText(selection_, position));
    updateControls();
}

void BrowseFrame::setMode(Mode mode)
{
    mode_ = mode;
    updateControls();
    // Sent on every call, also on the way to Showing, because a new selection withdraws the former
    // one too.
    emit selectionWithdrawn();
}

void BrowseFrame::updateControls()
{
    const bool showing = mode_ == Mode::Showing && !selection_.rows.empty();
    list_->setEnabled(mode_ == Mode::Showing);
    // Of three rows, position 0 allows only the next button, 1 allows both and 2 only the previous
    // one.
    previous_->setEnabled(showing && position_ > 0);
    next_->setEnabled(showing && position_ + 1 < std::ssize(selection_.rows));
    for (QToolButton* button : outputButtons_)
        button->setEnabled(showing);
}

QString BrowseFrame::xsbjwj1()
{
    return publishText(pageText(selection_.employees, shownRow(), conditionLine()));
}

QString BrowseFrame::publishText(BytesView text)
{
    // The file comes first: if writing it throws, the clipboard keeps what it had.
    QString path = writeOutputFile(store().files(), store().root(),
                                   textFileName(selection_.employees, shownRow()), text);
    desk().copyToClipboard(gbk::decode(text));
    return path;
}

void BrowseFrame::closing()
{
    mirrorWorkingCopy(store(), selection_);
}

} // namespace tolvenar::browse
