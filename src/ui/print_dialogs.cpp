/*
 * Brings a document to a printer or into a PDF file, directly or from a preview. The output
 * functions return true when they have produced something and false when the clerk cancelled; the
 * preview closes on true and stays open on false. Printing turns into PDF writing when no printer
 * is installed or when the printer dialog itself was set to a PDF file. In the preview, the page
 * number and the view are tied in both directions, so that either can lead.
 */
#include "ui/print_dialogs.h"

#include "core/errors.h"
#include "core/paths.h"
#include "print/rendering.h"
#include "ui/controls.h"
#include "ui/file_dialog.h"
#include "ui/guard.h"
#include "ui/layouts.h"
#include "ui/modal.h"
#include "ui/overlays.h"
#include "ui/page_view.h"

#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

namespace tolvenar::ui {
namespace {

void withProgress(QWidget* window, const ProgressPanel::Work& work)
{
    // The panel is a temporary that lives until during() returns, and so for the whole of `work`.
    // Without a window there is nothing to lay it over, and the work runs with an empty Progress.
    if (window)
        ProgressPanel(window).during(u"正在打印，请等待..........."_s, work);
    else
        work({});
}

void writePdf(const print::Document& document, const std::vector<int>& pages, const QString& path, Desk& desk,
              QWidget* window)
{
    FileSystem files;
    withProgress(window,
                 [&](const Progress& progress) { print::writePdf(document, pages, files, path, progress); });
    // Reached only when the writing did not throw, so the message never names a file that failed.
    desk.inform(Title::Plain, u"PDF文件形成完毕！\n（文件名称为：%1）"_s.arg(QDir::toNativeSeparators(path)));
}

bool chooseFileAndWritePdf(const print::Document& document, Desk& desk, QWidget* window)
{
    FileDialog dialog(window, u"打印到PDF文件"_s, QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(u"PDF文件 (*.pdf)"_s);
    dialog.setDefaultSuffix(u"pdf"_s);
    dialog.setDirectory(QDir::homePath());
    dialog.selectFile(safeFileName(document.title()) + u".pdf"_s);
    const QString path = dialog.choose();
    if (path.isEmpty())
        return false;
    writePdf(document, print::allPages(document), path, desk, window);
    return true;
}

/// The pages that the printer dialog asked for, in their order, and as often as the printer cannot copy.
std::vector<int> chosenPages(const print::Document& document, const QPrinter& printer)
{
    std::vector<int> pages = print::allPages(document);
    // The dialog counts pages from 1 and the document from 0. Empty ranges mean that the clerk set
    // no limit, and all pages stay.
    if (const QPageRanges ranges = printer.pageRanges(); !ranges.isEmpty())
        std::erase_if(pages, [&](int index) { return !ranges.contains(index + 1); });
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);
    // Copies repeat the whole sequence, after filtering and reversing. Pages 1 to 3, last page
    // first, in two copies become 2, 1, 0, 2, 1, 0 for a printer that cannot copy, and 2, 1, 0 for
    // one that makes the copies itself.
    std::vector<int> all;
    for (int copy = printer.supportsMultipleCopies() ? 1 : printer.copyCount(); copy > 0; --copy)
        all.insert(all.end(), pages.begin(), pages.end());
    return all;
}

QComboBox* zoomChoice(PageView* view)
{
    auto* box = new QComboBox;
    box->setObjectName("zoom");
    box->addItems({u"整页"_s, u"页宽"_s});
    for (const int percent : {75, 100, 150, 200})
        box->addItem(u"%1％"_s.arg(percent), percent);
    // The first two entries stand in the order of PageView::Zoom, and all later ones mean Fixed:
    // entry 4 gives min(4, 2) = 2 with 150 as its percentage. The first two carry no percentage
    // and pass 0, which their zooms do not use. Connected after the filling, the box starts at the
    // whole page, as the view does.
    QObject::connect(box, &QComboBox::currentIndexChanged, view, [box, view](int index) {
        view->setZoom(PageView::Zoom(std::min(index, int(PageView::Zoom::Fixed))),
                      box->currentData().toInt());
    });
    return box;
}

Item pageChoice(PageView* view, int pageCount)
{
    Spinner* number = spinner("pageNumber", 1, std::max(pageCount, 1), 1);
    // The value changes only once the typing is finished; otherwise 12 would go by way of page 1.
    number->setKeyboardTracking(false);
    number->setAccessibleName(u"页码"_s);
    number->setReadBySteps(false);
    // Scrolling sets this number too. Without the comparison, the number would then call
    // showPage() and snap the view to the top of the page that the clerk is just scrolling
    // through.
    QObject::connect(number, &QSpinBox::valueChanged, view, [view](int page) {
        if (page - 1 != view->currentPage())
            view->showPage(page - 1);
    });
    QObject::connect(view, &PageView::currentPageChanged, number,
                     [number](int index) { number->setValue(index + 1); });
    // The first and last buttons step by the whole page count and leave it to the box to stop at
    // its limits: in 20 pages, from page 7, the sums -13 and 27 end at 1 and 20.
    const auto turner = [&](const char* icon, QStringView toolTip, int pages) {
        QToolButton* button = iconButton(icon, toolTip, icon);
        button->setEnabled(pageCount > 1);
        QObject::connect(button, &QToolButton::clicked, number,
                         [number, pages] { number->setValue(number->value() + pages); });
        return button;
    };
    return Row{turner("first", u"第一页", -pageCount),
               turner("previous", u"上一页", -1),
               u"第",
               number,
               label(u"页，共 %1 页"_s.arg(pageCount), "pageCount"),
               turner("next", u"下一页", 1),
               turner("last", u"最后一页", pageCount)};
}

} // namespace

void previewPrint(const print::Document& document, Desk& desk, QWidget* window)
{
    QDialog dialog(window);
    dialog.setObjectName(document.layout());
    dialog.setWindowTitle(u"打印预览 - "_s + document.title());
    dialog.setWindowFlag(Qt::WindowMaximizeButtonHint);

    const auto output = [&](QStringView text, const char* name, auto step) {
        QPushButton* button = pushButton(text, name);
        // Enter after a page number must turn the page and nothing else.
        button->setAutoDefault(false);
        // `step` is copied because it is a parameter of the enclosing lambda and gone by the time
        // of the click. The things held by reference last as long as the dialog, since runModal()
        // returns only after it has closed.
        QObject::connect(button, &QPushButton::clicked, &dialog, [&, step] {
            attempt(desk, [&] {
                // A step that throws skips accept() as well, so the preview stays open for another
                // try.
                if (step(document, desk, &dialog))
                    dialog.accept();
            });
        });
        return button;
    };
    auto* view = new PageView(document);
    const Row bar{pageChoice(view, document.pageCount()),
                  gap(spacing),
                  zoomChoice(view),
                  stretch,
                  styled(output(u"打印…", "print", choosePrinterAndPrint), Look::Primary),
                  output(u"存为PDF…", "savePdf", chooseFileAndWritePdf),
                  output(u"关闭", "close", [](auto&&...) { return true; })};
    fill(&dialog, Column{grow(view), bar}, cardMargin);

    // On a screen with 1920 by 1040 pixels available, nine tenths are 1728 by 936, and the dialog
    // becomes 1080 by 936.
    const QSize room = dialog.screen()->availableSize() * 0.9;
    dialog.resize(std::min(room.width(), 1080), room.height());
    // Arrow and page keys scroll the pages from the start, without a click first.
    view->setFocus();
    runModal(dialog);
}

bool choosePrinterAndPrint(const print::Document& document, Desk& desk, QWidget* window)
{
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return chooseFileAndWritePdf(document, desk, window);

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.title());
    // The origin is then the corner of the paper and not that of the printable area.
    printer.setFullPage(true);
    const QPageLayout layout = print::pageLayout(document.paper());
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    QPrintDialog dialog(&printer, window);
    dialog.setMinMax(1, document.pageCount());
    if (runModal(dialog) != QDialog::Accepted)
        return false;

    // Read after the dialog has been accepted, when the printer holds the clerk's range, order and
    // copies. A range can leave no page at all, which is refused before any output begins.
    const std::vector<int> pages = chosenPages(document, printer);
    if (pages.empty())
        throw Refusal(u"对不起，所选的范围内没有可以打印的页！"_s);
    // The dialog can switch the printer to a file; the chosen pages then take the same path as any
    // other PDF, with its closing message.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        writePdf(document, pages, printer.outputFileName(), desk, window);
        return true;
    }
    // The page set-up in the dialog may have brought margins back.
    printer.setFullPage(true);
    withProgress(window, [&](const Progress& progress) {
        // The printer's state is asked after rendering, since an error can show there even when
        // render() returned true. The Refusal leaves through during(), which hides the progress
        // panel on the way.
        if (!print::render(document, pages, printer, progress) || printer.printerState() == QPrinter::Error)
            throw Refusal(u"对不起，打印机【%1】没有接受本次打印！"_s.arg(printer.printerName()));
    });
    return true;
}

} // namespace tolvenar::ui
