/*
 * Builds the main screen of the register and moves it between stages. A choice of kind, a pick
 * from the list and a finished search all go through enter(), which stores the stage and lets
 * refresh() work out from kind, stage and search flag what is shown and what may be edited. A pick
 * reads the document again from the store and keeps its entry in shown_, from which the later
 * steps start. The flag llzl1_ tells a search result from the live register, until reset() clears
 * it and fills the list anew.
 */
#include "docreg/register_screen.h"

#include "docreg/list_panel.h"
#include "docreg/register.h"
#include "docreg/search_panel.h"
#include "docreg/slip_panel.h"
#include "docreg/start_panel.h"
#include "docreg/tables.h"
#include "docreg/toolbar.h"
#include "docreg/wording.h"
#include "ui/overlays.h"

namespace tolvenar::docreg {

using namespace ui;

RegisterScreen::RegisterScreen(const Context& context) : Screen(context, "Morvane", u"Morvessa")
{
    prepareTables(store());

    start_ = new StartPanel(context);
    toolbar_ = new Toolbar;
    list_ = new ListPanel;
    slips_ = {new SlipPanel(Kind::Incoming), new SlipPanel(Kind::Outgoing)};
    search_ = new SearchPanel(context);
    desktop_ = group(Column{
        toolbar_,
        grow(Row{grow(list_), grow(Column{grow(slips_[0]), grow(slips_[1]), grow(search_)}, 3)}),
    });
    setBody(Column{grow(start_), grow(desktop_)});
    wait_ = new ProgressPanel(this, ProgressPanel::TextOnly);
    desktop_->hide();
    setPreferredSize(1200, roomOnSmallDisplay.height());
    setMaximisable();

    on(start_, &StartPanel::kindChosen, [this](Kind kind) { chooseKind(kind, true); });
    // Qt emits clicked for the user's click but not for setChecked(), so a tick set by code does
    // not come back into chooseKind().
    for (const Kind kind : bothKinds)
        on(toolbar_->kindBox(kind), &QCheckBox::clicked,
           [this, kind](bool isTicked) { chooseKind(kind, isTicked); });
    on(list_, &ListPanel::picked, &RegisterScreen::pick);
    connect(list_, &ListPanel::countChanged, toolbar_, &Toolbar::setCount);
    on(search_, &SearchPanel::confirmed, &RegisterScreen::runSearch);
    on(search_, &SearchPanel::abandoned, &RegisterScreen::closeSearch);

    on(toolbar_->search, &QPushButton::clicked, &RegisterScreen::openSearch);
    // The stage is read at the click, not when the connection is made, so one button both begins a
    // registration and commits it.
    on(toolbar_->start, &QPushButton::clicked, [this] {
        blamingFields(stage_ == Stage::Registering ? &RegisterScreen::commitRegistration
                                                   : &RegisterScreen::startRegistration);
    });
    on(toolbar_->modify, &QPushButton::clicked, [this] {
        blamingFields(stage_ == Stage::Modifying ? &RegisterScreen::saveModification
                                                 : &RegisterScreen::startModification);
    });
    on(toolbar_->sort, &QPushButton::clicked, &RegisterScreen::sort);
    on(toolbar_->remove, &QPushButton::clicked, &RegisterScreen::deleteShown);
    on(toolbar_->workbook, &QPushButton::clicked, &RegisterScreen::writeWorkbook);
    on(toolbar_->print, &QPushButton::clicked, &RegisterScreen::print);
    refresh();
}

// Unticking a box also lands here: the kind is still taken over, but the stage becomes NoKind and
// the list stays empty.
void RegisterScreen::chooseKind(Kind kind, bool isTicked)
{
    kind_ = kind;
    list_->setKind(kind);
    list_->setDocuments({});
    enter(isTicked ? Stage::NothingShown : Stage::NoKind);
    start_->hide();
    desktop_->show();
    reset();
    slip()->setFocus();
}

void RegisterScreen::reset()
{
    // Every other stage keeps its buttons: after a print, say, the same document can be put out again.
    llzl1_ = false;
    // Cleared before enter(), whose refresh() then puts the slip back in the place of the search
    // panel.
    isSearchOpen_ = false;
    enter(stage_ == Stage::Registering ? Stage::NothingShown : stage_);
    wait_->during(wording::tidying, [this](const Progress&) {
        giveSlipsTheirDefaults();
        wjlb_xcxt1();
    });
}

// Reads settings and phrases afresh on each call, so that a change to them reaches both slips at
// the next reset or search.
void RegisterScreen::giveSlipsTheirDefaults()
{
    SlipDefaults defaults{clock().today(), basicData(store()), {}};
    for (const PhraseList list : {PhraseList::Handling, PhraseList::Department, PhraseList::Review})
        defaults.phrases[list] = phrases(store(), list);
    for (SlipPanel* each : slips_)
        each->takeDefaults(defaults);
}

void RegisterScreen::wjlb_xcxt1()
{
    // Should the register be unreadable, no stale entry is left to pick.
    list_->setDocuments({});
    // kind_ names a kind even when no box is ticked, so the stage has to be asked as well.
    if (stage_ != Stage::NoKind)
        list_->setDocuments(listRegister(store(), kind_));
}

void RegisterScreen::pick(const Entry& entry)
{
    wjnr_jgxs1(entry);
    // Decided by llzl1_ and not by the present stage: at a second pick from a search result the
    // stage is already FoundShown and no longer Found.
    enter(llzl1_ ? Stage::FoundShown : Stage::Shown);
}

// The read comes first. If the entry's document is gone, it is refused there, and slip, shown_ and
// stage stay as they were.
Document RegisterScreen::wjnr_jgxs1(const Entry& entry)
{
    Document document = readDocument(store(), entry);
    slip()->display(document);
    shown_ = entry;
    closeSearch();
    return document;
}

void RegisterScreen::openSearch()
{
    // Reads the live register, so it stands before the flag: if that fails, the slip stays in
    // view.
    search_->prepare(kind_);
    isSearchOpen_ = true;
    refresh();
    search_->setFocus();
}

void RegisterScreen::closeSearch()
{
    if (std::exchange(isSearchOpen_, false))
        refresh();
}

void RegisterScreen::runSearch()
{
    // Runs before anything changes, so a refused text leaves the panel open with its conditions,
    // and the list as it was.
    const SearchResult result = search(store(), search_->query());
    giveSlipsTheirDefaults();
    for (SlipPanel* each : slips_)
        each->clear();
    list_->setDocuments(result.documents);
    llzl1_ = true;
    isSearchOpen_ = false;
    enter(Stage::Found);
    // Told last, when the result is already in the list.
    for (const Notice& notice : result.passedOver)
        desk().tell(notice);
}

void RegisterScreen::enter(Stage stage)
{
    stage_ = stage;
    refresh();
}

void RegisterScreen::refresh()
{
    toolbar_->present(kind_, stage_, isSearchOpen_);
    // What goes is hidden first, so that the screen never asks for the room of two.
    for (SlipPanel* each : slips_) {
        each->setEditable(each == slip() && allowedIn(stage_, isSearchOpen_).write);
        if (each != slip() || isSearchOpen_)
            each->hide();
    }
    // On closing, the panel is hidden here before the next line shows the slip; on opening, the
    // loop above has hidden the slip already.
    search_->setVisible(isSearchOpen_);
    slip()->setVisible(!isSearchOpen_);
}

} // namespace tolvenar::docreg
