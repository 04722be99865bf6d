/*
 * Builds the page that archives one year's documents or brings them back into the live registers.
 * Choosing a year copies its text into a read-only box, and both actions read the year from there,
 * so their buttons stay disabled until a choice is made. Each action asks for confirmation, hands
 * the work to the year archive functions, then adjusts the buttons and reports the result.
 */
#include "docreg/archive_page.h"

#include "core/errors.h"
#include "docreg/wording.h"
#include "docreg/year_archive.h"

namespace tolvenar::docreg {

using namespace ui;

ArchivePage::ArchivePage(const Context& context) : Panel(context)
{
    setBody(Row{
        grow(Column{section(u"已有的年度文件"), grow(years_)}),
        gap(screenMargin),
        grow(
            Column{
                section(u"说    明"),
                note(
                    u"  1、系统资料【归档】就是将系统中已批办的文件资料，按照批办年度进行归档整理。其目的是为了减少系统运行字库的文件数量，增加系统的运行速度。"),
                note(
                    u"  2、系统资料【调档】就是将系统中归档的文件资料，按归档年度将资料调入到当前运行的数据库中，以方便浏览、查阅。"),
                stretch,
                Row{u"您选择的年度：", grow(chosen_), styled(archiveButton_, Look::Primary),
                    bringBackButton_},
            },
            2),
    });
    archiveButton_->setEnabled(false);
    bringBackButton_->setEnabled(false);
    on(years_, &ListView::chosen, &ArchivePage::choose);
}

void ArchivePage::load()
{
    QStringList entries;
    for (const int year : yearsWithDocuments(store()))
        entries.append(u"%1年"_s.arg(year));
    years_->setEntries(entries);
}

int ArchivePage::chosenYear() const
{
    // Drops the closing 年, so 2024年 gives 2024. The box must already be filled, since chopped(1)
    // needs a character to drop.
    return chosen_->value().chopped(1).toInt();
}

void ArchivePage::choose(int row)
{
    chosen_->setValue(years_->text(row));
    archiveButton_->setEnabled(true);
    // Archiving is offered for every listed year, bringing back only for one that has an archive.
    bringBackButton_->setEnabled(archivedYears(store()).contains(chosenYear()));
}

void ArchivePage::archive()
{
    const QString year = chosen_->value();
    const QString folder = archiveFolder(chosenYear());
    if (!desk().confirm(
            Title::Special,
            u"您确定要将【%1度】的文件资料进行【归档】整理吗？\n（说明：归档资料将在〖%2〗文件夹中。）"_s.arg(
                year, folder)))
        return;
    const auto mayReplace = [&](const std::vector<NumberClash>& clashes) {
        return desk().confirmLoss(Title::Special, wording::replaceArchivedQuestion(year, clashes));
    };
    // When this gives false, no success is reported and the buttons stay as they were.
    if (!archiveYear(store(), chosenYear(), mayReplace))
        return;
    // The year now has an archive, so the opposite action becomes the available one.
    archiveButton_->setEnabled(false);
    bringBackButton_->setEnabled(true);
    desk().inform(
        Title::Gentle,
        u"文件资料已按【%1度】归档整理完毕！\n（说明：归档资料在〖%2〗文件夹中。）"_s.arg(year, folder));
}

void ArchivePage::bringBack()
{
    const QString year = chosen_->value();
    if (!desk().confirm(
            Title::Special,
            u"您确定要将【%1度】的文件资料进行【调档】处理吗？\n（说明：调档后资料将在当前数据库中。）"_s.arg(
                year)))
        return;
    const BroughtBack brought = bringYearBack(store(), chosenYear());
    // Comes before the check, so the button is also disabled when no archive was found and the
    // refusal is thrown.
    bringBackButton_->setEnabled(false);
    if (!brought.found)
        throw Refusal(u"对不起，【%1度】没有要调档的数据库，不能进行【调档】处理！"_s.arg(year));
    // The note on documents that were kept out is added only when there are some.
    desk().inform(Title::Gentle,
                  u"文件资料已按【%1度】调档处理完毕！\n（说明：调档资料已在当前数据库中。）"_s.arg(year) +
                      (brought.keptOut.empty() ? QString() : wording::keptOutNote(brought.keptOut)));
}

} // namespace tolvenar::docreg
