#pragma once

#include "core/errors.h"
#include "exchange/mapping_list.h"
#include "exchange/mode_panel.h"
#include "ui/boxes.h"
#include "ui/list_view.h"
#include "ui/overlays.h"
#include "ui/screen.h"

namespace tolvenar::exchange {

/// The menus' entry: tells how a workbook must look, and opens the screen if the clerk wants to go on.
void drexcwj(const ui::Context& context);

/// `ygdrexwj`: fills a table from a sheet of an .xls workbook.
class ExcelImportScreen : public ui::Screen {
public:
    ExcelImportScreen(const ui::Context& context, store::TableId target);

private:
    enum class Stage { FileChoice, FileChosen, Mapping, Result };

    void chooseFile();
    void relate();
    void execute();
    void startOver();

    void listTarget();
    void showResult(int firstImportedRow);
    void enter(Stage stage);
    void showStage();
    [[noreturn]] void refuseFile(const Refusal& refusal);

    const store::TableId drmbk_zdmc1; ///< the target table
    Stage stage_ = Stage::FileChoice;
    Mapping mapping_;
    dbf::Table listed_; ///< the target table as its list shows it
    std::shared_ptr<const sheet::XlsSheet> sheet_;

    QLabel* title_ = ui::heading({});
    ui::TextBox* file_ = ui::TextBox::readOnly("file");
    ui::TextBox* sheetName_ = ui::TextBox::readOnly("sheetName");
    QPushButton* chooseFile_ = button(u"选择文件", "chooseFile", &ExcelImportScreen::chooseFile);
    QPushButton* relate_ = button(u"建立关系", "relate", &ExcelImportScreen::relate);
    QLabel* hint_ = ui::label(u"操作提示：请在下表中[该字段是否选择导入]进行选择。", "hint");
    MappingList* mappingList_ = new MappingList;
    QCheckBox* byHand_ = ui::checkBox(u"人工输入Excel列号", "byHand");
    ui::ListView* targetList_ = new ui::ListView("drmbk_zdls1", {});
    ui::ListView* sheetList_ = new ui::ListView("drzk_exls1", {});
    ModePanel* modes_ = new ModePanel(context());
    QPushButton* execute_ = button(u"执行导入", "execute", &ExcelImportScreen::execute);
    QPushButton* startOver_ = button(u"重新导入", "startOver", &ExcelImportScreen::startOver);
    QWidget* mappingCard_ = nullptr;
    QWidget* sheetCard_ = ui::card(u"Excel数据表格式列示：", sheetList_);
    ui::ProgressPanel* progress_ = new ui::ProgressPanel(this);
};

} // namespace tolvenar::exchange
