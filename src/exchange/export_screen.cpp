#include "exchange/export_screen.h"

#include "core/errors.h"
#include "exchange/folder_box.h"
#include "exchange/outside_folders.h"

namespace tolvenar::exchange {

using namespace ui;

namespace {
constexpr QStringView folderPrompt = u"请选择【数据资料】导出到的文件夹：";
}

ExportScreen::ExportScreen(const Context& context) : Screen(context, "daochuwj", u"导出数据资料")
{
    setBody(Column{
        heading(u"数据资料导出"),
        card(Column{
            folderField(folderPrompt, folder_,
                        toolButton("folder", chooserTip, "chooseFolder", &ExportScreen::chooseFolder)),
            folderField(u"【照片】导出到的文件夹：", photoFolder_),
        }),
        note(u"说明：\n  在导出数据资料前，请务必关闭正在运行的各个操作窗口，否则可能出现操作错误！"),
        stretch,
        Row{stretch, styled(start_, Look::Primary)},
    });
    setPreferredSize(640, 0);
    start_->setEnabled(false);
    on(folder_, &QLineEdit::textEdited,
       [this] { photoFolder_->setValue(shownPhotoFolder(folder_->value())); });
}

void ExportScreen::chooseFolder()
{
    const QString folder = desk().chooseFolder(u"数据资料文件夹选择："_s, folderPrompt.toString());
    folder_->setValue(shownFolder(folder));
    photoFolder_->setValue(shownPhotoFolder(folder));
    folder_->setReadOnly(folder.isEmpty());
    start_->setEnabled(!folder.isEmpty());
}

void ExportScreen::start()
{
    if (folder_->value().isEmpty())
        throw Refusal(u"导出的数据资料路径不许为空！"_s, Title::Sincere, Icon::Information);
    progress_->during(u"正在导出数据资料，请等待..........."_s, [this](const Progress& progress) {
        exportData(store(), folderNamed(store(), folder_->value()), progress);
    });
    desk().inform(
        Title::Gentle,
        u"数据资料和图片资料导出并保存完毕！\n如果想恢复本资料，请用系统的【导入】模块对数据进行恢复！"_s);
    folder_->clear();
    photoFolder_->clear();
    folder_->setReadOnly(true);
}

} // namespace tolvenar::exchange
