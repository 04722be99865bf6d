/*
 * Lays out the register's toolbar and makes it show the current state. present() sets the caption,
 * kind boxes and buttons afresh from its arguments, taking what may be enabled from allowedIn().
 * setCount() works apart from it, so a change of stage leaves the shown count as it was.
 */
#include "docreg/toolbar.h"

#include "ui/layouts.h"

namespace tolvenar::docreg {

using namespace ui;

Toolbar::Toolbar()
{
    setObjectName("Cont_zdl1");
    fill(this, Row{caption_, gap(screenMargin), incoming_, outgoing_, gap(spacing),
                   styled(count_, Look::Accent), stretch, search, styled(start, Look::Primary), sort,
                   gap(spacing), modify, styled(remove, Look::Danger), gap(spacing), workbook, print});
}

void Toolbar::present(Kind kind, Stage stage, bool isSearchOpen)
{
    caption_->setText(u"Morvessa－【%1】"_s.arg(describe(kind).name));
    // With Stage::NoKind both boxes end up unticked, whatever `kind` says. setChecked() emits
    // toggled() on a change, but never clicked().
    for (const Kind each : bothKinds)
        kindBox(each)->setChecked(each == kind && stage != Stage::NoKind);

    const Allowed allowed = allowedIn(stage, isSearchOpen);
    search->setEnabled(allowed.search);
    start->setEnabled(allowed.start);
    sort->setEnabled(allowed.sort);
    modify->setEnabled(allowed.modify);
    remove->setEnabled(allowed.remove);
    workbook->setEnabled(allowed.output);
    print->setEnabled(allowed.output);

    const bool isModifying = stage == Stage::Modifying;
    start->setText(stage == Stage::Registering ? u"批办"_s : u"开始"_s);
    modify->setText(isModifying ? u"保存"_s : u"修改"_s);
    setLook(modify, isModifying ? Look::Primary : Look::Plain);
    QFont font = modify->font();
    font.setBold(isModifying);
    modify->setFont(font);
}

void Toolbar::setCount(int count, std::optional<int> position)
{
    // `position` counts from zero: position 4 of 20 shows 【5/20条】, and no position shows 【20条】.
    count_->setText(position ? u"【%1/%2条】"_s.arg(*position + 1).arg(count) : u"【%1条】"_s.arg(count));
}

} // namespace tolvenar::docreg
