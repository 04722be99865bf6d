/*
 * Keeps the shown report in step with its sources and sends it to the printer or to a text file.
 * refresh() rewrites the text only when fresh sources differ from the stored ones. Printing and
 * export pass through confirmOutput(), which refreshes a live view first, and then take the text
 * from the box. A view that is not live thus puts out the text of its last refresh().
 */
#include "overview/report_view.h"

#include "core/dates.h"
#include "core/gbk.h"
#include "core/output_files.h"
#include "overview/report_box.h"
#include "overview/report_outputs.h"
#include "store/settings.h"

#include <QDir>

namespace tolvenar::overview {

using namespace ui;

ReportView::ReportView(const Context& context, const Options& options)
    : Panel(context), isLive_(options.isLive),
      date_(styled(label(reportDateCaption, "reportDate"), Look::Note)), box_(new ReportBox("report"))
{
    Spinner* fontSize = withToolTip(spinner("fontSize", 8, 125, options.fontSize), u"改变字体大小");
    fontSize->setAccessibleName(u"字体大小"_s);
    fontSize->setReadBySteps(false);
    // The connection below carries only later changes, so the starting size is set by hand.
    box_->setFontSize(options.fontSize);
    connect(fontSize, &QSpinBox::valueChanged, box_, &ReportBox::setFontSize);

    setBody(Column{
        Row{date_, stretch, fontSize,
            toolButton("print", options.printTip, "print", &ReportView::printReport),
            toolButton("text-file", options.exportTip, "exportText", &ReportView::exportText)},
        grow(box_),
    });
    setFocusProxy(box_);
}

void ReportView::refresh()
{
    ReportSources sources = ReportSources::of(store());
    // The sources a view starts with have a null date, so the first call finds a difference and
    // fills the box.
    if (sources != sources_)
        box_->setReport(yg_zhbgxc(sources));
    // Kept even when equal: snapshots of one loading compare fastest.
    sources_ = std::move(sources);
    date_->setText(reportDateCaption + dateText(sources_.today));
}

bool ReportView::confirmOutput(const QString& question)
{
    // Done before the question, so that the clerk confirms what is on show.
    if (isLive_)
        refresh();
    return desk().confirm(Title::Sincere, question);
}

void ReportView::printReport()
{
    if (confirmOutput(u"您确定想将目前的人力资源情况概述进行打印吗？"_s))
        desk().print(yggswjdy(box_->report(), store::Settings(store()).yg_dydwjl1(), sources_.today));
}

void ReportView::exportText()
{
    if (!confirmOutput(u"您确定想将人力资源情况概述形成文本文件吗？"_s))
        return;
    const QString folder = desk().chooseFolder(u"文件目录选择："_s, u"请选择形成文本文件所在的文件夹："_s);
    if (folder.isEmpty())
        return;

    // Made once, so that the file and the clipboard carry the same time.
    const QString text = reportFileText(box_->report(), clock().now());
    const QString path = writeOutputFile(store().files(), folder, reportFileName, gbk::encode(text));
    desk().copyToClipboard(text);
    desk().inform(
        Title::Plain,
        u"文本格式的文件形成完毕！\n文件内容已经在剪贴板中，可以用【粘贴】取得详细内容。\n（文件名称为：%1）"_s
            .arg(QDir::toNativeSeparators(path)));
}

} // namespace tolvenar::overview
