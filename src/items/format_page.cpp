#include "items/format_page.h"

#include "items/tidy.h"
#include "ui/icons.h"

namespace tolvenar::items {

using namespace ui;

FormatPage::FormatPage(const Context& context, ProgressPanel* progress)
    : Panel(context), progress_(progress),
      format_(styled(button(u"格式化", "format", &FormatPage::format), Look::Danger))
{
    QLabel* warningSign = label();
    warningSign->setPixmap(icon("exclamation", colors::danger).pixmap(QSize(56, 56), devicePixelRatio()));

    const auto centred = [](const Item& item) { return Row{stretch, item, stretch}; };
    setBody(Column{
        stretch,
        centred(warningSign),
        centred(heading(u"数据库格式化")),
        gap(2 * spacing),
        centred(section(u"格式化提示：")),
        centred(u"进行数据库格式化后，系统中的所有数据将删除，且不能恢复，系统将恢复到初始安装状态！"),
        gap(2 * spacing),
        centred(Row{u"您确定要对数据库进行格式化吗？", armed_}),
        stretch,
        Row{stretch, format_},
    });
    on(armed_, &QCheckBox::toggled, &FormatPage::arm);
    arm(false);
}

void FormatPage::arm(bool armed)
{
    armed_->setText(armed ? u"是"_s : u"否"_s);
    format_->setEnabled(armed);
}

void FormatPage::format()
{
    if (!desk().confirmLoss(Title::Solemn, u"您确定要您确定要对本系统的数据库进行格式化吗？\n"
                                           "注意：系统一旦进行格式化，系统中的所有数据将删除且不能恢复，"
                                           "系统恢复到初始安装状态！请慎重操作！"_s))
        return;
    progress_->during(tidyingText, [this](const Progress& progress) { formatDatabase(store(), progress); });
    format_->setEnabled(false);
    desk().exclaim(Title::Gentle, u"数据库格式化完毕！"_s);
    emit formatted();
}

} // namespace tolvenar::items
