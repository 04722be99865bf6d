#pragma once

#include "transfer/employee_list_panel.h"
#include "transfer/employee_panel.h"
#include "transfer/transfer_outputs.h"
#include "transfer/transfer_tab.h"

namespace tolvenar::transfer {

/// Shows, corrects and deletes what the register holds, and sends it to the outputs.
class BrowsePage : public ui::Panel {
public:
    BrowsePage(const ui::Context& context, TransferRegister& transfers, ui::ProgressPanel& progress);

    /// The page has come to the front.
    void selected();

private:
    enum class Mode { Empty, Listed, Chosen, Editing };

    void setMode(Mode mode);
    TransferTab* tab(int transfer) const;
    /// Refuses while nobody is shown.
    store::EmployeeKey shownKey() const;

    void listEmployees();
    void choose(const store::EmployeeKey& key);
    /// Returns the number of transfers. The tab that is being edited keeps its input, unless its
    /// transfer has been recorded meanwhile.
    int showEmployee();
    void clearEmployee();

    void editOrSave();
    void beginEdit();
    void save();
    void remove();

    TransferRegister& transfers_;
    TransferOutputs outputs_;
    Mode mode_ = Mode::Empty;
    std::optional<store::EmployeeKey> shown_;
    int editedTransfer_ = 0;
    Posting beforeEdit_; ///< what that transfer held when the edit began

    EmployeeListPanel* list_;
    EmployeePanel* employee_ = new EmployeePanel;
    QTabWidget* tabs_ = ui::pages("Page_cs1", {});
    ui::Overlay* noTransfers_;
    QLabel* countLine_ = ui::styled(ui::label({}, "Label_cs1"), ui::Look::Accent);
    QPushButton* printAll_ = button(u"全部打印", "printAll", [this] { outputs_.printAll(list_->keys()); });
    QPushButton* printOne_ = button(u"单个打印", "printOne", [this] { outputs_.printOne(shownKey()); });
    QPushButton* sheet_ = button(u"Excel文件", "sheet", [this] { outputs_.writeSheet(list_->keys()); });
    QPushButton* card_ = button(u"单个Excel文件", "card", [this] { outputs_.writeCard(shownKey()); });
    QPushButton* edit_ = button(u"修改", "Cmd_xg1", &BrowsePage::editOrSave);
    QPushButton* remove_ = button(u"删除", "Cmd_xc1", &BrowsePage::remove);
};

} // namespace tolvenar::transfer
