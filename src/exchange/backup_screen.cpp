/*
 * Offers two pages, one that saves the data to a folder and one that restores it from a folder.
 * Each page has a folder box that its chooser fills and a button that starts the work. save() and
 * restore() read the box, hand the work to saveData() or restoreData() under the shared progress
 * panel, and report when it is done. A Refusal thrown on the way ends the step before its closing
 * notice.
 */
#include "exchange/backup_screen.h"

#include "core/errors.h"
#include "exchange/folder_box.h"
#include "exchange/outside_folders.h"
#include "exchange/restore.h"

namespace tolvenar::exchange {

using namespace ui;

namespace {

ProgressPanel::Caption caption(const QString& atFirst, const QString& withPercent)
{
    // The texts are captured by value because the caption outlives this call. Exactly 0 shows the
    // opening text; after that the percentage is cut to a whole number, so 0.4 shows 0 and 99.9
    // shows 99.
    return [=](double percent) { return percent == 0 ? atFirst : withPercent.arg(int(percent)); };
}

} // namespace

BackupScreen::BackupScreen(const Context& context) : Screen(context, "qirnsjbc", u"数据保存与恢复")
{
    // The note tells the user what a save leaves out and that files of the same name are replaced;
    // keep it in step with what saveData() does.
    const Column savePage{
        folderField(u"请选择数据保存的文件夹：", saveFolder_,
                    toolButton("folder", chooserTip, "chooseSaveFolder", &BackupScreen::chooseSaveFolder)),
        note(u"保存的是全部数据库文件，不含照片和个性化设置；该文件夹中的同名文件将被替换。"),
        stretch,
        Row{stretch, styled(button(u"开始保存", "save", &BackupScreen::save), Look::Primary)},
    };
    const Column restorePage{
        folderField(
            u"请选择您保存数据所在的文件夹：", restoreFolder_,
            toolButton("folder", chooserTip, "chooseRestoreFolder", &BackupScreen::chooseRestoreFolder)),
        note(u"调入后，系统现有的员工资料将全部被保存的资料替换，照片不受影响。"),
        stretch,
        Row{stretch, styled(button(u"开始调入", "restore", &BackupScreen::restore), Look::Danger)},
    };
    // Both pages are built up front, so each folder box keeps its value while the user switches
    // between them.
    setBody(pages("pages", {{u"文件保存", savePage}, {u"调入文件", restorePage}}));
    setPreferredSize(640, 0);
}

void BackupScreen::chooseSaveFolder()
{
    const QString folder =
        desk().chooseFolder(u"数据库保存文件夹选择："_s, u"请选择您想将文件保存所在的文件夹："_s);
    // An empty answer means that no folder was chosen, and what the box already holds is kept.
    if (!folder.isEmpty())
        saveFolder_->setValue(shownFolder(folder));
}

void BackupScreen::chooseRestoreFolder()
{
    restoreFolder_->setValue(
        shownFolder(desk().chooseFolder(u"数据库文件夹选择："_s, u"请选择数据库文件所在的文件夹："_s)));
}

void BackupScreen::save()
{
    // Checked before the panel starts, so an empty box never reaches folderNamed().
    if (saveFolder_->value().isEmpty())
        throw Refusal(u"保存的数据库名和路径不许为空！"_s, Title::Sincere, Icon::Information);
    progress_->during(caption(u"正在保存数据资料，请等待（％）..........."_s,
                              u"正在保存数据资料，请等待（目前已保存%1％）..........."_s),
                      [this](const Progress& progress) {
                          saveData(store(), folderNamed(store(), saveFolder_->value()), progress);
                      });
    // Reached only if the save came back without an exception.
    desk().inform(Title::Gentle, u"数据保存完毕！"_s);
}

void BackupScreen::restore()
{
    // The general warning comes first, and the empty box is refused only after the user has
    // agreed.
    if (!desk().confirmLoss(Title::Gentle, u"您确定要将您保存的文件资料恢复到系统中吗？"_s))
        return;
    if (restoreFolder_->value().isEmpty())
        throw Refusal(u"恢复的数据库名和路径不许为空！"_s, Title::Sincere, Icon::Information);
    const std::optional<QStringList> lost = progress_->resultOf(
        caption(u"正在恢复数据资料，请等待（％）..........."_s,
                u"正在恢复数据资料，请等待（现已恢复%1％）..........."_s),
        [this](const Progress& progress) {
            // The restore may call back while it is under way, with the text of a loss it has
            // found. The user's answer decides whether it goes on.
            return restoreData(store(), folderNamed(store(), restoreFolder_->value()), progress,
                               [this](const QString& loss) {
                                   return desk().confirmLoss(Title::Special,
                                                             loss + u"\n您确定要继续恢复吗？"_s);
                               });
        });
    // There are three outcomes: an empty list is a full restore, a filled one is told along with
    // what was lost, and no list at all ends without a notice.
    if (lost && lost->isEmpty())
        desk().inform(Title::Gentle, u"数据恢复完毕！"_s);
    else if (lost)
        desk().inform(Title::Gentle, u"数据恢复完毕！\n以下内容未能完整保留：\n"_s + listedLosses(*lost));
}

} // namespace tolvenar::exchange
