/*
 * Lets a clerk find an employee, look at the record and, after confirming, change and save it. The
 * finder's signals choose what the form shows, and setMode() is where the buttons, the finder and
 * the form are switched to match. Editing starts only through startEditing(), and save() compares
 * the form with the copy taken when the employee was shown.
 */
#include "records/modify_screen.h"

#include "records/finder_panel.h"
#include "records/record_form.h"

namespace tolvenar::records {

using namespace ui;
using store::EmployeeKey;

ModifyScreen::ModifyScreen(const Context& context, CameraOpener openCamera)
    : Screen(context, "xiugaixs", u"修改资料")
{
    desk().flash(loadingText);
    const dbf::Table employees = store().employees();
    finder_ = new FinderPanel(context, employees);
    form_ = new RecordForm(context, employees, FormUse::Modify, std::move(openCamera));

    setBody(Column{
        heading(u"员工档案基本资料登记"),
        grow(Row{card(finder_), grow(form_)}),
        Row{stretch, modify_, styled(save_, Look::Primary)},
    });
    setPreferredSize(roomOnSmallDisplay.width(), 580);
    setMaximisable();
    expireWithLayout();

    on(finder_, &FinderPanel::picked, &ModifyScreen::showPicked);
    // A click on a disabled button does nothing, so confirming a pick starts an edit only in the
    // modes that allow the button.
    on(finder_, &FinderPanel::pickConfirmed, [this] { modify_->click(); });
    on(finder_, &FinderPanel::deselected, [this] { setMode(Mode::Deselected); });
    on(finder_, &FinderPanel::foundOne, &ModifyScreen::showFound);
    on(finder_, &FinderPanel::foundSeveral, &ModifyScreen::awaitPick);
    on(finder_, &FinderPanel::foundNobody, &ModifyScreen::showNobody);
    on(form_->nameBox(), &TextBox::left, &ModifyScreen::lookUpPhoto);
    setMode(Mode::Empty);
    finder_->setFocus();
}

void ModifyScreen::setMode(Mode mode)
{
    mode_ = mode;
    modify_->setEnabled(mode == Mode::Shown || mode == Mode::Declined);
    save_->setEnabled(mode == Mode::Editing);
    finder_->setReadOnly(mode == Mode::Declined, mode == Mode::Declined || mode == Mode::Saved);
    // Turning to the search leaves the form as it was, editable or not; only the two buttons go
    // off.
    if (mode != Mode::Deselected)
        form_->setReadOnly(mode != Mode::Editing);
}

void ModifyScreen::showEmployee(const EmployeeKey& key)
{
    const dbf::Table employees = store().employees();
    const std::optional<int> row = key.firstRowIn(employees);
    // The employee may have gone since the finder listed them. The screen is emptied before the
    // throw, and the exception also skips what the callers would do next with the photo buttons.
    if (!row) {
        finder_->reset();
        showNobody();
        throw employeeIsGone(key);
    }
    form_->showEmployee(employees, *row);
    // Read back from the form and not from the table, so that save() compares two records made the
    // same way.
    shown_ = form_->record();
    setMode(Mode::Shown);
}

void ModifyScreen::showPicked(const EmployeeKey& key)
{
    showEmployee(key);
    form_->photo()->setButtonsVisible(false);
    form_->photo()->resetCameraButton();
}

void ModifyScreen::showFound(const EmployeeKey& key)
{
    showEmployee(key);
    form_->photo()->collectButton()->hide();
    modify_->setFocus();
}

void ModifyScreen::showNobody()
{
    form_->clearTexts();
    form_->photo()->showPlaceholder();
    form_->photo()->collectButton()->hide();
    setMode(Mode::Empty);
}

void ModifyScreen::awaitPick()
{
    // Declined locks the finder, and several matches need a pick, so the mode goes back to Shown
    // first.
    if (mode_ == Mode::Declined)
        setMode(Mode::Shown);
    form_->setReadOnly(true);
    finder_->setFocus();
}

void ModifyScreen::lookUpPhoto()
{
    // The button is off while editing, so the photo buttons are kept then; with an employee merely
    // shown they are hidden if a photo is found.
    form_->photo()->lookUp(modify_->isEnabled() ? PhotoPanel::IfFound::HideButtons
                                                : PhotoPanel::IfFound::KeepButtons);
}

void ModifyScreen::startEditing()
{
    const bool agreed =
        desk().confirm(Title::Gentle, u"您确定要修改员工编号为【%1】，\n姓名为【%2】的员工的资料吗？\n"
                                      "提示：修改完资料，必须按【保存】键后才能完成修改！"_s.arg(
                                          form_->numberBox()->value(), form_->nameBox()->value()));
    // Leaving this box is what brings the photo buttons back.
    if (agreed)
        form_->nameBox()->setFocus();
    // After a no the modify button stays enabled, so the clerk can be asked again.
    setMode(agreed ? Mode::Editing : Mode::Declined);
    form_->photo()->setButtonsEnabled(agreed);
}

void ModifyScreen::save()
{
    const EmployeeRecord record = form_->record();
    if (!record.hasKey())
        throw Refusal(u"【员工编号】和【姓名】不能为空！"_s, Title::Sincere, Icon::Information);
    // The key the employee was picked by, which may differ from the number and name now typed in
    // the form. The closing message names this one too.
    const EmployeeKey picked = form_->pickedKey().value();
    // Must come before the resets: if it throws, the form keeps what was typed and the mode stays
    // Editing, so the clerk can correct it and save again.
    modifyEmployee(store(), picked, record, shown_);

    finder_->reset();
    finder_->setFocus();
    form_->reset();
    form_->photo()->showPlaceholder();
    form_->photo()->setButtonsEnabled(false);
    // Set after the finder and form are reset, so Saved is what remains even if a reset signals a
    // change of mode.
    setMode(Mode::Saved);
    desk().inform(Title::Sincere, u"员工编号为【%1】、姓名为【%2】的员工资料修改完毕！"_s.arg(picked.number(),
                                                                                              picked.name()));
    store().photos().zhpshouji();
}

} // namespace tolvenar::records
