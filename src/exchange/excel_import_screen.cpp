/*
 * Imports an Excel sheet into the employee table through a window that moves from choosing a file,
 * through matching columns, to a result. enter() is the one place that changes the stage, and
 * showStage() derives the state of the controls from it. relate() fills the sheet, the mapping and
 * the listed copy of the target table; execute() checks all three before it imports. A refused
 * file or startOver() leads back to the first stage.
 */
#include "exchange/excel_import_screen.h"

#include "dbf/queries.h"
#include "sheet/xls_reader.h"
#include "ui/workspace.h"

#include <QDir>
#include <QHeaderView>

namespace tolvenar::exchange {

using namespace ui;
using sheet::XlsSheet;

namespace {

constexpr const char* screenName = "ygdrexwj";
constexpr int columnWidth = 80;

void showSheet(ListView* list, const std::shared_ptr<const XlsSheet>& sheet)
{
    // The list fetches its cells on demand, so the function it is given holds its own share of the
    // sheet. The cells stay readable even after the screen has dropped sheet_.
    QStringList letters;
    for (int column = 0; column < sheet->columnCount(); ++column)
        letters.append(XlsSheet::columnLetters(column));
    list->setHeadings(letters, columnWidth);
    list->setRows(sheet->rowCount(),
                  [sheet](int row, int column) { return cellText(sheet->value(row, column)); });
}

} // namespace

void drexcwj(const Context& context)
{
    const QStringList question{
        u"您确定要从Excel文件中导入员工档案资料吗？"_s,
        u"说明："_s,
        u"  1、导入的Excel文件应是Excel2000版本以下的，如果是Excel版本是Excel2000版本以上的，请转换为Excel2000版本以下的再进行导入，也可以将您想导入的资料无格式复制到本程序附带的[Excel导入模版]中进行导入。"_s,
        u"  2、导入的Excel文件格式没有标题和合并单元格的，且各列的资料和系统要求的格式一样；日期格式必须是文本格式：例如2011年09月08日。"_s,
        u"  3、如果是本系统导出的Excel格式的文件，请将Excel格式文件的第一行删除后，再进行本操作。"_s,
        u"操作建议：导入后请运行【修改员工档案资料】模块，对员工编号修改成系统要求的格式，对员工照片进行添加；系统如存在员工编号和员工姓名都相同的资料，在浏览资料时将出错。"_s,
    };
    // A window that is already open is brought forward, and a new one is opened only when there is
    // none.
    if (context.desk.confirm(Title::Sincere, question.join(u'\n')) &&
        !context.workspace.bringForward(QString::fromLatin1(screenName)))
        context.workspace.open<ExcelImportScreen>(store::tables::qirnxszk);
}

// The widgets are laid out and connected before startOver() runs, because that already reads the
// table and sets every control for the first stage.
ExcelImportScreen::ExcelImportScreen(const Context& context, store::TableId target)
    : Screen(context, screenName, u"导入Excel文件"), drmbk_zdmc1(std::move(target))
{
    mappingCard_ = card(Column{
        Row{section(u"导入字段选择："), styled(hint_, Look::Note), stretch,
            withToolTip(byHand_, u"人工输入Excel表格列号。")},
        grow(mappingList_),
    });
    mappingCard_->setMinimumWidth(764);
    setBody(Column{
        title_,
        card(Column{
            Row{u"导入的Excel文件名称：", grow(file_), withToolTip(chooseFile_, u"选择Excel文件")},
            Row{u"请输入导入Excel工作表名称（如不输入将导入Excel工作簿中第一个工作表中的内容）：",
                grow(sheetName_),
                withToolTip(relate_, u"执行后将显示目标数据库字段和Excel表格列的内容，为您提供选择用。")},
        }),
        grow(Row{
            mappingCard_,
            grow(Column{grow(card(u"目标数据库格式列示：", targetList_)), grow(sheetCard_)}),
        }),
        Row{grow(modes_), withToolTip(startOver_, u"执行后再导入一次Excel表格。"),
            withToolTip(styled(execute_, Look::Primary), u"执行后将根据您选择的导入方式导入Excel数据资料。")},
    });
    // Nothing shifts when the mapping's own controls appear.
    for (QWidget* widget : std::initializer_list<QWidget*>{modes_, byHand_}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
    targetList_->setSizeHint(300, 100);
    // No column can take more than 320 pixels, even when showResult() fits the columns to their
    // contents.
    targetList_->horizontalHeader()->setMaximumSectionSize(4 * columnWidth);
    sheetList_->setSizeHint(300, 100);
    setPreferredSize(1300, 590);
    setMaximisable();
    expireWithLayout();

    on(byHand_, &QCheckBox::toggled, [this](bool ticked) { mappingList_->setSheetColumnsEditable(ticked); });
    on(modes_, &ModePanel::chosen, &ExcelImportScreen::showStage);
    // A changed mapping takes back the chosen mode, so the clerk has to choose it again before the
    // import can run.
    on(mappingList_, &MappingList::ticked, [this] {
        modes_->clear(ModePanel::Unlocked);
        showStage();
    });
    startOver();
}

void ExcelImportScreen::chooseFile()
{
    const QString path = desk().chooseFile({u"选择Excel文件"_s, {}, {}, u"Excel文件 (*.xls)"_s});
    // Cancelling leaves the screen at the stage it was in.
    if (path.isEmpty())
        return;
    file_->setValue(QDir::toNativeSeparators(path));
    enter(Stage::FileChosen);
    sheetName_->setFocus();
}

void ExcelImportScreen::relate()
{
    const QString path = file_->value();
    // The test is on the last three letters: "staff.XLS" passes, while "staff.xlsx" ends in "lsx"
    // and is refused.
    if (!path.endsWith(u"xls", Qt::CaseInsensitive))
        refuseFile(Refusal(
            u"对不起，您选择导入的Excel文件版本不是系统要求的版本，不能进行导入！\n请选择系统要求的Excel版本再导入！"_s));
    try {
        // sheet_ is assigned only once the reading has succeeded, so a failure here leaves it as
        // it was.
        sheet_ = std::make_shared<XlsSheet>(sheet::readXlsSheet(readFile(path), path, sheetName_->value()));
    } catch (const sheet::NoSuchSheet&) {
        // Only the sheet's name is wrong, so the file stays chosen and the clerk can correct the
        // name. A damaged file, by contrast, goes back to the first stage.
        sheetName_->revisit();
        throw;
    } catch (const DamagedFile& refusal) {
        refuseFile(refusal);
    }

    listTarget();
    showSheet(sheetList_, sheet_);
    // The mapping has to know the sheet's columns before enter() hands it to the list.
    mapping_.listSheetColumns(sheet_->columnCount());
    enter(Stage::Mapping);
    mappingList_->setFocus();
}

void ExcelImportScreen::execute()
{
    const std::optional<ImportMode> mode = modes_->mode();
    if (!mode)
        return;
    // A character that the tables cannot hold is refused before the question; what is amiss with the
    // mapping itself is told after it.
    if (mapping_.isNumbered()) {
        std::vector<ColumnPair> pairs;
        // A mapping that cannot be paired leaves `pairs` empty here, and the refusal is dropped on
        // purpose: the same call after the question raises it again, and then it is shown.
        try {
            pairs = mapping_.pairs(sheet_->columnCount());
        } catch (const Refusal&) {
        }
        requireStorableCells(store().table(drmbk_zdmc1), *sheet_, pairs, *mode);
    }
    const QString question =
        u"您确定想将【%1】Excel表格中的内容导入到【员工档案】目标数据库中吗？"_s.arg(file_->value());
    // 覆盖一 and 覆盖二 replace what is stored for good: the question says so, and Enter answers 否.
    if (overwrites(*mode) ? !desk().confirmLoss(Title::Sincere, question + u'\n' + modes_->explanation())
                          : !desk().confirm(Title::Sincere, question))
        return;
    if (!mapping_.isNumbered()) {
        // The stage is set back before the throw, since nothing after it would run.
        modes_->clear(ModePanel::Unlocked);
        enter(Stage::FileChoice);
        throw Refusal(u"您选择导入的EXCEL文件格式不是系统要求的格式！"_s, Title::Sincere, Icon::Information);
    }

    // Read after the question, because another window may have changed the table while it was
    // open.
    const dbf::Table before = store().table(drmbk_zdmc1);
    // This mode goes by position, and the clerk has matched the sheet's rows with those that the list shows.
    if (*mode == ImportMode::Overwrite && !listSameEmployees(listed_, before)) {
        // The list is refreshed but the stage and mapping stay, so the clerk can compare the rows
        // and run the import again.
        listTarget();
        throw Refusal(u"对不起，员工资料已在其他窗口中变动，本次没有导入任何资料！\n"
                      "请核对刷新后的列表与Excel表格的各行是否对应，再执行导入。"_s);
    }
    // Unlike the first attempt this one is not guarded: a faulty mapping ends the step here,
    // before anything is written.
    const std::vector<ColumnPair> pairs = mapping_.pairs(sheet_->columnCount());
    const CutValues cut =
        progress_->resultOf(u"正在导入数据资料，请等待..........."_s, [&](const Progress& progress) {
            return importSheet(store(), drmbk_zdmc1, *sheet_, pairs, *mode, progress);
        });

    // Appended rows begin where the old ones ended: with 120 rows before, the first new one has
    // index 120. The other modes show the table from its top.
    showResult(*mode == ImportMode::Append ? before.rowCount() : 0);
    QStringList notice{u"您选择的【%1】文件内容已经导入到【员工档案】数据库中！"_s.arg(file_->value())};
    if (const QString told = cutNotice(cut); !told.isEmpty())
        notice.append(told);
    desk().inform(Title::Sincere, notice.join(u'\n'));
}

void ExcelImportScreen::startOver()
{
    // The list works on a pointer to mapping_, so it is detached before the mapping is replaced.
    mappingList_->setMapping(nullptr);
    mapping_ = Mapping(store().table(drmbk_zdmc1).columns());
    modes_->clear(ModePanel::Locked);
    byHand_->setChecked(false);
    file_->clear();
    enter(Stage::FileChoice);
}

void ExcelImportScreen::listTarget()
{
    // This copy records what the clerk has seen; execute() compares it with the table before it
    // overwrites by position.
    listed_ = store().table(drmbk_zdmc1);
    targetList_->setHeadings(dbf::namesOf(listed_.columns()), columnWidth);
    // The list gets its own copy of the table, so a later change of listed_ does not alter rows it
    // is still showing.
    targetList_->setRows(listed_.rowCount(),
                         [table = listed_](int row, int column) { return table.text(row, column); });
}

void ExcelImportScreen::showResult(int firstImportedRow)
{
    listTarget();
    enter(Stage::Result);
    targetList_->resizeColumnsToContents();
    // The list must have its new size before it can scroll to a row.
    layout()->activate();
    // When nothing was appended the index equals the row count, and the first row is chosen
    // instead. An empty table has no row to choose.
    if (listed_.rowCount() > 0)
        targetList_->setChosenRow(firstImportedRow < listed_.rowCount() ? firstImportedRow : 0);
    targetList_->scrollTo(targetList_->currentIndex(), QAbstractItemView::PositionAtTop);
}

// Resets the screen before throwing, so the message appears over a window that is ready for
// another file. What is thrown is a plain Refusal, even when a DamagedFile was passed in.
void ExcelImportScreen::refuseFile(const Refusal& refusal)
{
    file_->clear();
    enter(Stage::FileChoice);
    throw refusal;
}

void ExcelImportScreen::enter(Stage stage)
{
    stage_ = stage;
    // The list sees the mapping during the mapping stage only; every other stage detaches it.
    mappingList_->setMapping(stage == Stage::Mapping ? &mapping_ : nullptr);
    showStage();
    if (stage == Stage::FileChoice) {
        // Going back to the first stage drops the sheet, and from then until the next relate()
        // sheet_ is null. execute() relies on it, so its button must stay disabled in that time.
        sheet_.reset();
        for (ListView* list : {targetList_, sheetList_})
            list->setHeadings({}, columnWidth);
        chooseFile_->setFocus();
    }
}

void ExcelImportScreen::showStage()
{
    // Depends on nothing but the stage and the chosen mode, so it can be called again after either
    // changes.
    const bool isMapping = stage_ == Stage::Mapping;
    const bool isResult = stage_ == Stage::Result;
    title_->setText(isResult ? u"【Tolvenar】数据库导入结果显示"_s : u"Excel文件导入"_s);
    // Once a file is chosen the chooser stays locked until the screen returns to the first stage,
    // so the name shown is the file being worked on.
    chooseFile_->setEnabled(stage_ == Stage::FileChoice);
    sheetName_->setReadOnly(stage_ != Stage::FileChosen);
    relate_->setEnabled(stage_ == Stage::FileChosen);
    mappingCard_->setVisible(!isResult);
    sheetCard_->setVisible(!isResult);
    hint_->setVisible(isMapping);
    byHand_->setVisible(isMapping);
    modes_->setVisible(isMapping || isResult);
    modes_->setEnabled(isMapping);
    // This asks whether a mode has been chosen at all, not which one it is.
    execute_->setEnabled(isMapping && modes_->mode());
    startOver_->setEnabled(isResult);
}

} // namespace tolvenar::exchange
