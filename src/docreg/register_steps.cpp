/*
 * Carries out the toolbar's steps that store, change, delete, sort or put out documents.
 * Registration and modification take two clicks each: the first opens the slip for writing, the
 * second reads it, checks it and writes to the store. Between the two clicks of a modification,
 * shown_ says which stored document is to be replaced. A refusal leaves a step as an exception
 * before the stage changes, so the clerk can correct the slip and click again.
 */
#include "core/gbk.h"
#include "docreg/numbering.h"
#include "docreg/register.h"
#include "docreg/register_screen.h"
#include "docreg/slip_panel.h"
#include "docreg/slip_print.h"
#include "docreg/slip_workbook.h"
#include "docreg/tables.h"
#include "docreg/wording.h"
#include "sheet/xlsx_writer.h"
#include "ui/overlays.h"

namespace tolvenar::docreg {

void RegisterScreen::startRegistration()
{
    slip()->startRegistration(readRegister(store(), kind_));
    isSearchOpen_ = false;
    enter(Stage::Registering);
    beginDocument();
}

// Only an incoming document gets a proposed number; the key of an outgoing one is left as the slip
// has it.
void RegisterScreen::beginDocument()
{
    if (kind_ == Kind::Incoming)
        slip()->setKey(proposeNumber(store()));
    slip()->setFocus();
}

void RegisterScreen::commitRegistration()
{
    // Should the search panel cover the slip, it goes first, so that a refused field can be seen.
    closeSearch();
    const Document document = slip()->read();
    if (isRegistered(store(), document)) {
        // A No here gives up the whole entry. A No to the archive question below returns with the
        // slip open and the stage still Registering.
        if (!desk().confirmLoss(Title::Special, wording::overwriteQuestion(document))) {
            slip()->abandonDocument();
            reset();
            return;
        }
    } else if (!mayTakeArchivedNumber(document, u"批办")) {
        return;
    }
    registerDocument(store(), document);
    // The document is stored by now; the answer only decides whether another one follows.
    if (!desk().confirm(Title::Gentle, wording::goOnQuestion(document))) {
        reset();
        return;
    }
    // Does without reset(), which would end the stage Registering. The next number is proposed
    // after the write, from a store that has the new document.
    wait_->during(wording::tidying, [&](const Progress&) {
        slip()->goOnAfter(document);
        wjlb_xcxt1();
        beginDocument();
    });
}

void RegisterScreen::startModification()
{
    // Reads the document again, so that the change starts from what is stored and not from what
    // the slip happens to hold.
    wjnr_jgxs1(shown_);
    enter(Stage::Modifying);
}

bool RegisterScreen::mayTakeArchivedNumber(const Document& document, QStringView step)
{
    const std::vector<ArchivedCopy> copies = archivedCopies(store(), document.kind, document.key());
    if (copies.empty() ||
        desk().confirmLoss(Title::Special, wording::archivedNumberQuestion(document, copies, step)))
        return true;
    slip()->focusField(describe(document.kind).keyColumn);
    return false;
}

void RegisterScreen::saveModification()
{
    const Document document = slip()->read();
    // Comes before the archive question, so that the clerk is not asked about a change that would
    // be refused anyway.
    checkModification(store(), shown_, document);
    // The entry's key is GBK bytes and is decoded for the comparison. An unchanged key raises no
    // question, even if an archive holds it too.
    if (document.key() != gbk::decode(shown_.key) && !mayTakeArchivedNumber(document, u"保存"))
        return;
    modifyDocument(store(), shown_, document);
    desk().inform(Title::Gentle, wording::modifiedNotice(shown_));
    enter(Stage::Saved);
    reset();
}

void RegisterScreen::deleteShown()
{
    // This copy outlives the deletion, since the notice afterwards still describes the document.
    const Document document = readDocument(store(), shown_);
    if (desk().confirmLoss(Title::Special, wording::deleteQuestion(document))) {
        deleteDocument(store(), shown_);
        desk().inform(Title::Special, wording::deletedNotice(document));
    }
    reset();
}

void RegisterScreen::sort()
{
    if (!desk().confirm(
            Title::Special,
            u"您确定要对系统的文件资料进行整理吗？\n（说明：整理后系统内的文件将按照文件编号的先后顺序进行排列。）"_s))
        return;
    wait_->during(wording::tidying, [this](const Progress&) { sortRegisters(store()); });
    reset();
    desk().inform(Title::Gentle, u"系统文件整理完毕！"_s);
}

void RegisterScreen::writeWorkbook()
{
    const PaperSlip paper(wjnr_jgxs1(shown_), basicData(store()));
    // A No gives an empty folder, and with an empty folder nothing is written; reset() follows
    // either way.
    const QString folder = desk().confirm(Title::Gentle, u"您确定将该文件资料形成Excel编辑文件吗？"_s)
                               ? desk().chooseWorkbookFolder()
                               : QString();
    if (!folder.isEmpty()) {
        sheet::WrittenWorkbook written;
        wait_->during(u"正在形成Excel编辑文件，请耐心等待一会儿.........."_s, [&](const Progress&) {
            written = sheet::writeXlsx(slipWorkbook(paper), store().files(), folder, paper.fileName());
        });
        desk().inform(Title::Plain, u"编辑用文件形成完毕！\n"_s + written.summary());
    }
    reset();
}

void RegisterScreen::print()
{
    const PaperSlip paper(wjnr_jgxs1(shown_), basicData(store()));
    if (desk().confirm(Title::Gentle, u"您确定将该文件资料进行打印吗？"_s))
        desk().print(slipPrint(paper));
    reset();
}

void RegisterScreen::blamingFields(void (RegisterScreen::*step)())
{
    try {
        (this->*step)();
    } catch (const FieldRefusal& refusal) {
        slip()->focusField(refusal.column());
        // Passes the same refusal on after the focus has moved, so the caller still gets it with
        // its type. Other exceptions are not caught here.
        throw;
    }
}

} // namespace tolvenar::docreg
