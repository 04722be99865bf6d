/*
 * Connects the output buttons of a browse screen to the steps behind them. Each step takes the
 * selection or the shown row from the frame at the time of the click, and most ask for
 * confirmation before they do anything. Prints and mail texts are built behind a progress panel,
 * while the table print and the export of chosen items blank the frame and continue on a screen of
 * their own. Mail and workbook choices appear in two overlays on the frame, which are hidden when
 * the selection is withdrawn.
 */
#include "browse/outputs/output_buttons.h"

#include "browse/browse_frame.h"
#include "browse/outputs/chosen_items_screen.h"
#include "browse/outputs/mail.h"
#include "browse/outputs/mail_panel.h"
#include "browse/outputs/memo_screen.h"
#include "browse/outputs/record_sheets.h"
#include "browse/outputs/sheet_items.h"
#include "browse/outputs/table_print_screen.h"
#include "browse/outputs/workbook_steps.h"
#include "browse/record_page.h"
#include "core/errors.h"
#include "overview/label.h"
#include "store/settings.h"
#include "ui/overlays.h"
#include "ui/workspace.h"

namespace tolvenar::browse {
namespace {

using namespace ui;

/// The steps behind the buttons. It is never shown, and lives as long as its screen.
class Outputs : public Panel {
public:
    Outputs(const Context& context, BrowseFrame& frame, QStringView tablePrintQuestion);

private:
    Overlay* floatingPanel(const char* name, QStringView title, const Item& body);
    const Selection& selection() const { return frame_.selection(); }
    QString shown(int column) const { return selection().employees.text(frame_.shownRow(), column); }

    void printEach();
    void printSecondSheets(const QString& layoutCode);
    void printLabel();
    void offerWorkbooks();
    void exportAllItems();
    void offerMail();
    void viewMemo(int column);

    /// The selection goes to a screen of its own, and this one stays blank until its next.
    template <typename ScreenType>
    void handOver(Title title, const QString& question)
    {
        if (!desk().confirm(title, question))
            return;
        // The selection is read again after this call, so the step counts on blank() clearing the
        // display and not the selection.
        frame_.blank();
        workspace().open<ScreenType>(selection());
    }

    template <typename Work>
    auto whileWaiting(Work work)
    {
        // The panel is a temporary that lasts until the result is there, so it is gone before the
        // caller goes on to print or send.
        return ProgressPanel(&frame_).resultOf(waitingText_, work);
    }

    BrowseFrame& frame_;
    // Shared by every wait in this object. A successful exportAllItems() replaces it, and later
    // waits then show the new text.
    QString waitingText_ = u"正在形成员工资料打印数据库，请等待..........."_s;
    MailPanel* mail_;
    Overlay* mailOverlay_;
    Overlay* workbookOverlay_;
};

Outputs::Outputs(const Context& context, BrowseFrame& frame, QStringView tablePrintQuestion)
    : Panel(context), frame_(frame)
{
    // Makes the frame the owner, which deletes this object along with its other children.
    setParent(&frame);
    hide();

    // The mail panel gets a function instead of a text, so the records are gathered only once the
    // clerk has confirmed sending them all.
    mail_ = new MailPanel(context, frame, [this] {
        return whileWaiting(
            [this](const Progress& progress) { return allRecordsText(selection(), progress); });
    });
    mailOverlay_ = floatingPanel("Cont_yj1", u"【邮件】内容设置", mail_);

    QPushButton* allItems = styled(button(u"全部项目", "allItems", &Outputs::exportAllItems), Look::Primary);
    QPushButton* chosenItems = button(u"选择的项目", "chosenItems", [this] {
        handOver<ChosenItemsScreen>(Title::Gentle, u"您确定要按选择的项目形成Excel表格吗？"_s);
    });
    workbookOverlay_ = floatingPanel("Cont_exy1", u"请选择【项目】输出的范围",
                                     Row{withToolTip(allItems, u"形成Excel编辑用文件（全部项目）"),
                                         withToolTip(chosenItems, u"形成Excel编辑用文件（选择的项目）")});
    // Focus given to the overlay lands on this button, which offerWorkbooks() relies on.
    workbookOverlay_->setFocusProxy(allItems);

    // The question is copied into a QString because the view owns no text and the click comes long
    // after this constructor has returned.
    const auto printTable = [this, question = tablePrintQuestion.toString()] {
        handOver<TablePrintScreen>(Title::Sincere, question);
    };
    // Worked out once, when the buttons are made, whereas printEach() reads the settings afresh on
    // each click.
    const QString printTip = perRecordPrintTip(store::Settings(store()).ygjldyzzlx1());
    for (QToolButton* output :
         {toolButton("print", printTip, "Command3", &Outputs::printEach),
          toolButton("workbook", u"形成编辑用文件（Excel格式）", "Command4", &Outputs::offerWorkbooks),
          toolButton("print-table", u"按表格形式打印", "Command5", printTable),
          toolButton("mail", u"将浏览的内容以文本形式发送邮件", "Command6", &Outputs::offerMail),
          toolButton("label", u"打印便签", "Command7", &Outputs::printLabel)})
        frame.addOutputButton(output);

    on(&frame, &BrowseFrame::memoDoubleClicked, &Outputs::viewMemo);
}

Overlay* Outputs::floatingPanel(const char* name, QStringView title, const Item& body)
{
    auto* overlay = new Overlay(&frame_, name);
    QToolButton* close = toolButton("close", u"关闭", "close", [overlay] { overlay->hide(); });
    fill(overlay, Column{Row{section(title), gap(2 * screenMargin), stretch, close}, gap(spacing / 2), body},
         screenMargin);
    connect(&frame_, &BrowseFrame::selectionWithdrawn, overlay, &QWidget::hide);
    return overlay;
}

void Outputs::printEach()
{
    if (!desk().confirm(Title::Sincere, u"您确定将浏览结果逐个进行打印吗？"_s))
        return;
    const store::Settings settings(store());
    // Comes before the layout code is parsed, so the print table is renewed even when no main
    // sheet can be printed.
    mirrorPrintTable(store(), selection());
    // A code that does not parse skips the main sheets but not the second ones, which read the
    // code in their own way.
    if (const auto code = store::LayoutCode::parse(settings.ygjldyzzlx1())) {
        desk().print(whileWaiting([&](const Progress& progress) {
            return mainSheets(selection(), *code, settings.yg_dydwjl1(), store().photos(), progress);
        }));
    }
    if (settings.sfxsdldyts1())
        printSecondSheets(settings.ygjldyzzlx1());
}

void Outputs::printSecondSheets(const QString& layoutCode)
{
    const auto pages = secondSheetPages(selection().employees, layoutCode);
    // With no items left for a second sheet, the clerk is not even asked.
    if (pages.empty() || !desk().confirm(Title::Gentle, u"你确定要打印【员工其他基本情况表】表格吗？"_s))
        return;
    // No answer and an answer of blanks alone both lead to the default title.
    const QString typed =
        trimmed(desk()
                    .askText(u"打印标题："_s, u"请输入打印的标题："_s, defaultSecondSheetTitle)
                    .value_or(QString()));
    const QString title = typed.isEmpty() ? defaultSecondSheetTitle : typed;

    // front() needs a code that is not empty. That holds here, since secondSheetPages() gives
    // pages only when the fourth character is 2 or 4.
    const auto paper = store::Paper(layoutCode.front().toLatin1());
    if (paper != store::Paper::A4 && paper != store::Paper::B5)
        return;
    // Each page of items is a document of its own covering all selected employees: 2 pages for 30
    // employees make two documents of 30 parts, not 30 of two.
    for (int page = 0; page < std::ssize(pages); ++page) {
        desk().print(whileWaiting([&](const Progress& progress) {
            return secondSheets(selection(), paper, title, pages, page, progress);
        }));
    }
}

void Outputs::printLabel()
{
    // Looked for before the question, so the clerk is not asked about a label that cannot be
    // printed.
    const QString photo = store().photos().find({selection().employees, frame_.shownRow()});
    if (photo.isEmpty())
        throw Refusal(u"该位员工没有【照片】，不需要打印！"_s);
    const QString name = shown(store::NameColumn);
    if (!desk().confirm(Title::Sincere, u"您确定想将【%1】按便签格式打印该员工的资料吗？"_s.arg(name)))
        return;
    desk().print(overview::ygsr_dy1(
        photo, {u"姓    名："_s + name, u"员工编号："_s + shown(store::NumberColumn),
                u"性    别："_s + shown(store::SexColumn), u"员工类别："_s + shown(store::CategoryColumn)}));
}

void Outputs::offerWorkbooks()
{
    // The two overlays exclude each other; offerMail() does the same the other way round.
    mailOverlay_->hide();
    workbookOverlay_->show();
    workbookOverlay_->setFocus();
}

void Outputs::exportAllItems()
{
    if (exportEmployees(context(), &frame_, EmployeeExport::ofAllItems(selection(), frame_.conditionLine()),
                        u"您确定将浏览到的员工的信息资料形成编辑文件吗？"_s, u"编辑用文件形成完毕！"_s))
        waitingText_ = u"正在形成员工资料，请等待................."_s;
    // Hidden whether the export was made or declined.
    workbookOverlay_->hide();
}

void Outputs::offerMail()
{
    if (!desk().confirm(Title::Gentle, mailQuestion)) {
        mailOverlay_->hide();
        return;
    }
    // Fills in the recipient and the subject for the employee now shown, before the overlay
    // appears.
    mail_->prepare();
    workbookOverlay_->hide();
    mailOverlay_->show();
    mail_->setFocus();
}

void Outputs::viewMemo(int column)
{
    // The column's name becomes the memo's title, and the other details come from the row shown.
    workspace().open<MemoScreen>(Memo{selection().employees.column(column).name, shown(store::NumberColumn),
                                      shown(store::NameColumn), shown(store::SexColumn),
                                      shown(store::EthnicGroupColumn), shown(column)});
}

} // namespace

void addOutputs(const Context& context, BrowseFrame& frame, QStringView tablePrintQuestion)
{
    // Not a leak: the constructor hands the object to the frame.
    new Outputs(context, frame, tablePrintQuestion);
}

} // namespace tolvenar::browse
