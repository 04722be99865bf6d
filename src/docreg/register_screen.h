#pragma once

#include "docreg/document.h"
#include "docreg/document_list.h"
#include "docreg/stage.h"
#include "ui/screen.h"

namespace tolvenar::ui {
class ProgressPanel;
}

namespace tolvenar::docreg {

class ListPanel;
class SearchPanel;
class SlipPanel;
class StartPanel;
class Toolbar;

/// The register of incoming and outgoing official documents.
///
/// The slip and its buttons outlast a deletion, so no step trusts the slip to be a stored document: each
/// reads that again by `shown_`.
///
/// The steps that write or put out a document are in `register_steps.cpp`.
class RegisterScreen : public ui::Screen {
public:
    explicit RegisterScreen(const ui::Context& context);

private:
    SlipPanel* slip() const { return slips_[int(kind_)]; }

    void chooseKind(Kind kind, bool isTicked);
    /// Returns the screen to rest.
    void reset();
    void giveSlipsTheirDefaults();
    /// Fills the list from the live register.
    void wjlb_xcxt1();
    void pick(const Entry& entry);
    /// Shows the stored document, and returns it.
    Document wjnr_jgxs1(const Entry& entry);
    void openSearch();
    void closeSearch();
    void runSearch();
    void enter(Stage stage);
    void refresh();

    void startRegistration();
    void beginDocument();
    void commitRegistration();
    /// Asks before a number that an archive holds goes to another document. A No leaves the slip open at
    /// its number.
    bool mayTakeArchivedNumber(const Document& document, QStringView step);
    void startModification();
    void saveModification();
    void deleteShown();
    void sort();
    void writeWorkbook();
    void print();
    /// Leads the clerk to the field that `step` is refused for.
    void blamingFields(void (RegisterScreen::*step)());

    Kind kind_ = Kind::Incoming;
    Stage stage_ = Stage::NoKind;
    bool llzl1_ = false; ///< browse mode: the list holds the result of a search
    bool isSearchOpen_ = false;
    Entry shown_{}; ///< the document last shown; its key is the one that a modification starts from

    StartPanel* start_;
    Toolbar* toolbar_;
    ListPanel* list_;
    std::array<SlipPanel*, 2> slips_;
    SearchPanel* search_;
    QWidget* desktop_; ///< all that appears once a kind is chosen
    ui::ProgressPanel* wait_;
};

} // namespace tolvenar::docreg
