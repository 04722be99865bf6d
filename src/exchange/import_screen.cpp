#include "exchange/import_screen.h"

#include "core/errors.h"
#include "exchange/branch_import.h"
#include "exchange/folder_box.h"
#include "exchange/outside_folders.h"

#include <QFileInfo>

namespace tolvenar::exchange {

using namespace ui;

namespace {

QString summaryText(const ImportSummary& summary)
{
    QString text =
        u"数据导入完毕！\n说明：本次共导入了【%1】位员工的资料，其中：新增加【%2】位、更新【%3】位。"_s
            .arg(summary.added + summary.updated)
            .arg(summary.added)
            .arg(summary.updated);
    // Whoever imports an export into a new installation must not take the five fixed items for everything.
    if (!summary.itemsLeftOut.isEmpty()) {
        text +=
            u"\n注意：导入资料中的项目【%1】在本系统中没有名称和类型都相同的项目，它们的资料没有导入。"_s.arg(
                summary.itemsLeftOut.join(u"】、【"_s));
    }
    if (summary.cutCount > 0) {
        const auto count = QString::number(summary.cutCount);
        text += summary.cutCount > std::ssize(summary.firstCut)
                    ? u"\n其中有%1项内容超出了本系统项目的宽度，超出的部分已截去。前%2项是："_s.arg(
                          count, QString::number(summary.firstCut.size()))
                    : u"\n其中有%1项内容超出了本系统项目的宽度，超出的部分已截去："_s.arg(count);
        for (const EmployeeCut& cut : summary.firstCut) {
            text += u"\n员工编号【%1】%2的【%3】只保留了【%4】"_s.arg(
                cut.employee.number(), cut.employee.name(), cut.item, cut.kept);
        }
    }
    return text;
}

} // namespace

ImportScreen::ImportScreen(const Context& context) : Screen(context, "daoruwj", u"导入数据资料")
{
    setBody(Column{
        heading(u"导入数据资料"),
        note(
            u"说明：在您进行数据资料导入时，数据资料必须是本系统导出的资料，且员工的资料项目名称和类型一致，否则系统将出现错误或导入的资料不完整。所导入的数据资料追加到系统原有资料的后边。"),
        card(Column{
            folderField(
                u"请选择导入【数据资料】所在的文件夹：", dataFolder_,
                toolButton("folder", chooserTip, "chooseDataFolder", &ImportScreen::chooseDataFolder)),
            folderField(
                u"请选择【照片】所在的文件夹：", photoFolder_,
                toolButton("folder", chooserTip, "choosePhotoFolder", &ImportScreen::choosePhotoFolder)),
        }),
        note(u"说明：\n  在导入数据资料前，请务必关闭正在运行的各个操作窗口，否则可能出现操作错误！"),
        stretch,
        Row{stretch, styled(start_, Look::Primary)},
    });
    setPreferredSize(640, 0);
    start_->setEnabled(false);
}

void ImportScreen::chooseDataFolder()
{
    const QString folder =
        desk().chooseFolder(u"数据资料文件夹选择："_s, u"请选择【数据资料】所在的文件夹："_s);
    dataFolder_->setValue(shownFolder(folder));
    photoFolder_->setValue(shownPhotoFolder(folder));
    start_->setEnabled(!folder.isEmpty());
}

void ImportScreen::choosePhotoFolder()
{
    const QString folder =
        desk().chooseFolder(u"照片资料文件夹选择："_s, u"请选择【照片资料】所在的文件夹："_s);
    photoFolder_->setValue(shownFolder(folder));
    start_->setEnabled(!folder.isEmpty());
}

void ImportScreen::start()
{
    // The photos are on offer even when the employees were refused.
    try {
        takeEmployees();
    } catch (const Refusal& refusal) {
        desk().tell(refusal.notice());
    }
    takePhotos();
}

void ImportScreen::takeEmployees()
{
    if (dataFolder_->value().isEmpty() ||
        !desk().confirm(Title::Gentle, u"您确定要将【数据资料】导入到系统中吗？"_s))
        return;

    const auto mayOverwrite = [this](const store::EmployeeKey& key) {
        return desk().confirmLoss(
            Title::Gentle,
            u"姓名为【%1】，员工编号为【%2】的档案资料本系统已存在！\n覆盖系统原有资料吗？"_s.arg(
                key.name(), key.number()));
    };
    const auto caption = [](double percent) {
        return percent == 0 ? u"正在导入数据资料，请等待..........."_s
                            : u"正在导入数据资料【%1%】，请等待........"_s.arg(percent, 0, 'f', 2);
    };
    ImportSummary summary;
    progress_->during(caption, [&](const Progress& progress) {
        summary =
            importEmployees(store(), folderNamed(store(), dataFolder_->value()), mayOverwrite, progress);
    });
    desk().inform(Title::Gentle, summaryText(summary));
    dataFolder_->clear();
}

void ImportScreen::takePhotos()
{
    if (photoFolder_->value().isEmpty() ||
        !desk().confirm(Title::Gentle, u"您确定要将【照片资料】导入到系统中吗？"_s))
        return;
    const QString folder = folderNamed(store(), photoFolder_->value());
    if (!QFileInfo(folder).isDir())
        return;

    const auto mayReplace = [this](const QString& name) {
        return desk().confirmLoss(Title::Gentle,
                                  u"照片【%1】本系统已存在！\n覆盖系统原有照片吗？"_s.arg(name));
    };
    progress_->during(u"正在导入照片，请等待........"_s,
                      [&](const Progress& progress) { importPhotos(store(), folder, mayReplace, progress); });
    desk().inform(Title::Gentle, u"照片资料导入完毕！"_s);
    photoFolder_->clear();
}

} // namespace tolvenar::exchange
