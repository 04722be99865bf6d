/*
 * Records the next transfer of an employee, with the current posting in one block and the new one
 * in another. choose() gets the employee's Standing from the register, and showStanding() fills
 * the current block from it and locks what may no longer change. record() reads both blocks back
 * and hands them over together. standing_ is set while an employee is ready to be recorded; shown_
 * outlasts it, so that the closing message can still name the employee.
 */
#include "transfer/recording_page.h"

#include "core/errors.h"
#include "core/gbk.h"
#include "ui/icons.h"

#include <QEvent>

namespace tolvenar::transfer {

using namespace ui;

namespace {

Item arrow()
{
    QLabel* picture = label();
    // Rendered for the pixel ratio of the screen, so that the picture stays sharp on a scaled
    // display.
    picture->setPixmap(icon("arrow", colors::accent).pixmap(QSize(28, 28), picture->devicePixelRatio()));
    return Column{stretch, styled(label(u"调岗为"), Look::Accent), aligned(picture, Qt::AlignHCenter),
                  stretch};
}

} // namespace

RecordingPage::RecordingPage(const Context& context, TransferRegister& transfers)
    : Panel(context, "recording"), transfers_(transfers),
      list_(new EmployeeListPanel(context,
                                  {u"请选择调岗的员工", u"天", u"将在以上列表中显示符合该值的调岗员工"}))
{
    const QString& item = transfers.gwzdjlmc_1();
    employee_->setPostItem(item);
    transferNumber_->setAlignment(Qt::AlignCenter);
    transferNumber_->setFixedWidth(transferNumber_->fontMetrics().horizontalAdvance(u"第一次第一次"_s));
    recordButton_->setEnabled(false);
    currentSince_->setAccessibleName(u"开始在本岗日期"_s);
    newSince_->setAccessibleName(u"调岗日期"_s);

    QWidget* current = card(Column{
        Row{section(u"该员工【当前】岗位情况"), stretch, daysOnPost_},
        grow(Form{
            {new Caption(u"现%1："_s.arg(item)), currentPost_},
            {u"开始在本岗日期：", currentSince_},
            {aligned(u"在岗事项记录：", Qt::AlignTop), grow(currentNotes_)},
        }),
    });
    QWidget* next =
        card(u"该员工【拟调岗】岗位情况", Form{
                                              {new Caption(u"新%1："_s.arg(item)), newPost_},
                                              {u"调岗日期：", newSince_},
                                              {aligned(u"调岗事项记录：", Qt::AlignTop), grow(newNotes_)},
                                          });
    setBody(Row{
        list_,
        gap(spacing),
        grow(Column{
            employee_,
            grow(Row{grow(current), arrow(), grow(next)}),
            note(u"  提示1：初次运行本模块，可在以上栏内完善初始在岗资料。"),
            note(u"  提示2：只有填写了【岗位名称】才能运行【记录】命令。"),
            Row{u"调岗资料系统只能记录5次，此次调岗为", transferNumber_, u"调岗", stretch,
                styled(recordButton_, Look::Primary)},
        }),
    });

    on(list_, &EmployeeListPanel::chosen, &RecordingPage::choose);
    // textEdited comes from typing and not from text set by the program, so filling the box does
    // not count as a proposal. Emptying the box leaves the button and the post shown above as they
    // were.
    on(currentPost_, &QLineEdit::textEdited, [this] {
        if (!currentPost_->value().isEmpty())
            propose(currentPost_->value());
    });
    currentPost_->installEventFilter(this);
    on(newPost_, &ChoiceBox::entered, &RecordingPage::offerPosts);
    on(newPost_, &ComboBox::edited, [this] { propose(newPost_->value()); });

    // Lists the employees table and not the register, since a first transfer concerns somebody who
    // may not be registered yet.
    list_->listAll(store().employees());
    list_->reset();
}

void RecordingPage::selected()
{
    list_->reset();
    // The other page may have corrected or deleted what the current-post block shows.
    const std::optional<Standing> now = standing_ ? transfers_.standing(shown_) : std::nullopt;
    // An unchanged standing is not shown again, because that would overwrite what has been typed
    // into the current block.
    if (now && now != standing_)
        showStanding(*now);
}

bool RecordingPage::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the box is enough to enable the button, so a current post that is already right
    // need not be retyped.
    if (watched == currentPost_ && event->type() == QEvent::FocusIn && !currentPost_->isReadOnly())
        recordButton_->setEnabled(true);
    // Lets the event go on to the box, which still has to take the focus.
    return false;
}

void RecordingPage::choose(const store::EmployeeKey& key)
{
    // Asked before anything is changed: without a standing, the page keeps the employee it had.
    const std::optional<Standing> standing = transfers_.standing(key);
    if (!standing)
        return;
    shown_ = key;
    const dbf::Table employees = store().employees();
    const int row = key.firstRowIn(employees).value();
    employee_->showEmployee(employees, row,
                            employees.text(row, employees.columnIndex(transfers_.gwzdjlmc_1())));
    showStanding(*standing);
    newPost_->setValue({});
    newSince_->setDate(clock().today());
    newNotes_->setValue({});
}

void RecordingPage::showStanding(const Standing& standing)
{
    standing_ = standing;
    const Posting& current = standing.current;
    transferNumber_->setValue(transferName(standing.transfer));
    currentPost_->setValue(current.post);
    // A missing date appears as today. record() reads the box back, so today is also what gets
    // handed over unless the user changes it.
    currentSince_->showDate(current.since.isValid() ? current.since : clock().today());
    currentNotes_->setValue(current.notes);
    daysOnPost_->setText(standing.daysText);

    // The post locks once the employee is registered, the date and notes from the second transfer
    // on. A registered employee who is still at transfer 1 therefore has the last two open.
    currentPost_->setReadOnly(standing.isRegistered);
    // Only the first transfer files this block.
    currentSince_->setReadOnly(standing.transfer > 1);
    currentNotes_->setReadOnly(standing.transfer > 1);
}

void RecordingPage::offerPosts()
{
    // The employee's earlier posts come first, and the posts in use follow without repeats. If
    // there are no earlier posts to offer, the present choices are kept as the start.
    QStringList posts = transfers_.earlierPosts(shown_).value_or(newPost_->choices());
    for (const QString& post : transfers_.postsInUse()) {
        if (!posts.contains(post))
            posts.append(post);
    }
    newPost_->setChoices(posts);
}

void RecordingPage::propose(const QString& post)
{
    recordButton_->setEnabled(true);
    employee_->showPost(post);
}

void RecordingPage::record()
{
    if (!standing_)
        throw Refusal(u"对不起，您没有选择调岗的员工！\n请先在左边的列表中选择！"_s);
    // This and the encoding check come before the question, so that a refusal reaches the user
    // before anything has been confirmed.
    transfers_.checkRecordable(shown_);
    const Posting current{currentSince_->shownDate(), currentPost_->value(), currentNotes_->value()};
    const Posting next{newSince_->date(), newPost_->value(), newNotes_->value()};
    gbk::requireEncodable(transfers_.recordedTexts(current, next));
    if (!desk().confirm(Title::Gentle, u"您确定要将%1调岗资料进行归档吗？"_s.arg(described(shown_))))
        return;
    transfers_.record(shown_, current, next);

    // Cleared after record() has returned, so an exception there leaves the page as it was. From
    // here on, another recording is refused until an employee is chosen again.
    standing_.reset();
    recordButton_->setEnabled(false);
    list_->reset();
    newPost_->setValue({});
    desk().inform(Title::Gentle, u"%1调岗资料已经归档完毕！"_s.arg(described(shown_)));
}

} // namespace tolvenar::transfer
