/*
 * Lists the registered employees beside one tab per transfer, and lets a transfer be corrected or
 * an employee's record be deleted. The mode decides which buttons work and whether a tab takes
 * input, while shown_ holds the employee whom the tabs describe. Choosing in the list and coming
 * back to the page both lead to showEmployee(), which reads the register anew. An edit starts in
 * beginEdit(), which remembers the stored posting for later comparison, and ends in save(), which
 * hands the input to the register.
 */
#include "transfer/browse_page.h"

#include "core/errors.h"

namespace tolvenar::transfer {

using namespace ui;

BrowsePage::BrowsePage(const Context& context, TransferRegister& transfers, ProgressPanel& progress)
    : Panel(context, "browsing"), transfers_(transfers), outputs_(context, progress),
      list_(new EmployeeListPanel(
          context, {u"请选择您拟浏览的调岗员工", u"天的员工", u"将在左边的列表中显示符合该值的调岗员工"})),
      noTransfers_(new Overlay(tabs_, "Cont_wlljgts1"))
{
    // The tabs are added in transfer order, so transfer n is the page at index n - 1. The cast in
    // tab() relies on this and on the pages being TransferTabs.
    for (int transfer = 1; transfer <= maximumTransfers; ++transfer)
        tabs_->addTab(new TransferTab, transferName(transfer));
    fill(noTransfers_, section(u"无调岗记录"), screenMargin * 2);

    setBody(Row{
        list_,
        gap(spacing),
        grow(Column{
            employee_,
            grow(tabs_),
            countLine_,
            Row{withToolTip(printAll_, u"打印浏览到的所有员工"), withToolTip(printOne_, u"只打印该位员工"),
                withToolTip(sheet_, u"全部形成Excel文件"), withToolTip(card_, u"只对该位员工形成Excel文件"),
                stretch, styled(withToolTip(edit_, u"修改浏览到的员工调岗资料"), Look::Primary),
                styled(withToolTip(remove_, u"删除浏览到的员工调岗资料"), Look::Danger)},
        }),
    });
    on(list_, &EmployeeListPanel::chosen, &BrowsePage::choose);
    setMode(Mode::Empty);
}

void BrowsePage::selected()
{
    // The other page may have recorded a transfer of the employee shown.
    if (shown_)
        showEmployee();
    listEmployees();
}

void BrowsePage::setMode(Mode mode)
{
    const bool editing = mode == Mode::Editing;
    // The tab and the button text change only when editing starts or ends. editedTransfer_ must be
    // set before that, and must still name the same tab when editing ends. The call in the
    // constructor gets past this block because neither mode is Editing, and editedTransfer_ is
    // still 0, which names no tab.
    if (editing != (mode_ == Mode::Editing)) {
        tab(editedTransfer_)->setEditable(editing);
        edit_->setText(editing ? u"保存"_s : u"修改"_s);
        edit_->setToolTip(editing ? u"保存您修改的调岗资料"_s : u"修改调岗资料"_s);
    }
    mode_ = mode;
    for (QPushButton* forAll : {printAll_, sheet_})
        forAll->setEnabled(mode != Mode::Empty);
    for (QPushButton* forOne : {printOne_, card_, edit_})
        forOne->setEnabled(mode == Mode::Chosen || editing);
    remove_->setEnabled(mode == Mode::Chosen);
}

TransferTab* BrowsePage::tab(int transfer) const
{
    return static_cast<TransferTab*>(tabs_->widget(transfer - 1));
}

store::EmployeeKey BrowsePage::shownKey() const
{
    if (!shown_)
        throw Refusal(u"对不起，您没有选择员工！\n请先在左边的列表中选择！"_s);
    return *shown_;
}

void BrowsePage::listEmployees()
{
    list_->listAll(transfers_.table());
    list_->reset();
    const int count = list_->count();
    countLine_->setText(count > 0 ? u"共有【%1】位员工调过岗。"_s.arg(count) : QString());
    noTransfers_->setVisible(count == 0);
    // Chosen and Editing outlast a new listing as long as somebody is listed.
    if (count == 0)
        setMode(Mode::Empty);
    else if (mode_ == Mode::Empty)
        setMode(Mode::Listed);
}

void BrowsePage::choose(const store::EmployeeKey& key)
{
    // Choosing the employee under edit once more must not throw the input away.
    if (mode_ == Mode::Editing && key == shown_)
        return;
    // Ends an edit of another employee without storing it. This has to come before showEmployee(),
    // which could otherwise leave the old input standing under the new name.
    setMode(Mode::Chosen);
    shown_ = key;
    const int count = showEmployee();
    noTransfers_->setVisible(count == 0);
    if (count > 0)
        countLine_->setText(u"【%1】共已调过〖%2〗次岗。"_s.arg(key.name(), QString::number(count)));
}

int BrowsePage::showEmployee()
{
    const dbf::Table table = transfers_.table();
    const std::optional<int> row = shownKey().firstRowIn(table);
    // The employee may have left the register since being listed. The 0 then makes choose() show
    // the notice that there are no transfers.
    if (!row) {
        clearEmployee();
        return 0;
    }
    employee_->setPostItem(transfers_.gwzdjlmc_1());
    employee_->showEmployee(table, *row, transfers_.postOnFile(table, *row));

    const PostHistory history(table, *row);
    // Saving an edit that began before a recording would wipe that recording out.
    if (mode_ == Mode::Editing && history.posting(editedTransfer_) != beforeEdit_)
        setMode(Mode::Chosen);
    int count = 0;
    for (int transfer = 1; transfer <= maximumTransfers; ++transfer) {
        const bool happened = !history.isBlank(transfer);
        count += happened;
        tabs_->setTabEnabled(transfer - 1, happened);
        tab(transfer)->setPostItem(transfers_.gwzdjlmc_1());
        tab(transfer)->showDays(happened ? history.daysText(transfer, clock().today()) : QString());
        // The tab under edit still gets its days and its enabled state refreshed; just its input
        // is left alone.
        if (mode_ != Mode::Editing || transfer != editedTransfer_)
            tab(transfer)->showPosting(history.posting(transfer));
    }
    // Qt leaves a tab that is being disabled only for one that is enabled at that moment.
    for (int index = 0; index < tabs_->count() && !tabs_->isTabEnabled(tabs_->currentIndex()); ++index) {
        // The first enabled tab wins, because the loop ends once the current tab is enabled. With
        // transfer 3 alone on file, index 2 is chosen; with none on file, the current tab stays.
        if (tabs_->isTabEnabled(index))
            tabs_->setCurrentIndex(index);
    }
    return count;
}

void BrowsePage::clearEmployee()
{
    shown_.reset();
    employee_->clear();
    for (int transfer = 1; transfer <= maximumTransfers; ++transfer) {
        tab(transfer)->showPosting({});
        tab(transfer)->showDays({});
    }
}

void BrowsePage::editOrSave()
{
    if (mode_ == Mode::Editing)
        save();
    else
        beginEdit();
}

void BrowsePage::beginEdit()
{
    const store::EmployeeKey key = shownKey();
    // A disabled current tab means that there is no transfer to correct, so the user is not even
    // asked.
    if (!tabs_->isTabEnabled(tabs_->currentIndex()) ||
        !desk().confirm(Title::Gentle, u"您确定将%1调岗资料进行修改吗？"_s.arg(described(key))))
        return;
    editedTransfer_ = tabs_->currentIndex() + 1;
    const dbf::Table table = transfers_.table();
    // Read from the register and not from the tab, so that showEmployee() compares stored values
    // with stored values.
    beforeEdit_ = PostHistory(table, key.firstRowIn(table).value()).posting(editedTransfer_);
    setMode(Mode::Editing);
}

void BrowsePage::save()
{
    const store::EmployeeKey key = shownKey();
    tabs_->setCurrentWidget(tab(editedTransfer_));
    const Posting posting = tab(editedTransfer_)->posting();
    // Stands before the change of mode: if it throws, the page stays in editing with the input in
    // view.
    transfers_.correct(key, editedTransfer_, posting);

    setMode(Mode::Chosen);
    tab(editedTransfer_)->showPosting(posting);
    const dbf::Table table = transfers_.table();
    // Correcting a transfer can change the post on file, so it is looked up again in a freshly
    // fetched table.
    employee_->showPost(transfers_.postOnFile(table, key.firstRowIn(table).value()));
    desk().inform(Title::Gentle, u"%1调岗资料修改并保存完毕！"_s.arg(described(key)));
}

void BrowsePage::remove()
{
    // A copy, because clearEmployee() resets shown_ before the last message names the employee.
    const store::EmployeeKey key = shownKey();
    if (!desk().confirmLoss(
            Title::Gentle,
            u"您确定将%1调岗资料进行【删除】吗？\n"
            "提示：一旦删除，该员工的所有调岗资料在本系统将清除，且不能恢复。请慎重操作！"_s.arg(
                described(key))))
        return;
    transfers_.remove(key);
    clearEmployee();
    listEmployees();
    desk().inform(Title::Gentle, u"%1调岗资料已经从本系统中【删除】！"_s.arg(described(key)));
}

} // namespace tolvenar::transfer
