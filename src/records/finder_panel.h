#pragma once

#include "ui/boxes.h"
#include "ui/list_view.h"
#include "ui/panel.h"

namespace tolvenar::records {

/// The modify screen's ways to an employee: the list with its scope, and the search.
class FinderPanel : public ui::Panel {
    Q_OBJECT

public:
    FinderPanel(const ui::Context& context, const dbf::Table& employees);

    /// Lists everybody, with nothing chosen and nothing typed.
    void reset();
    void setReadOnly(bool scope, bool searchBoxes);

signals:
    void picked(const tolvenar::store::EmployeeKey& key);
    /// Enter in the list.
    void pickConfirmed();
    /// The clerk has turned to the search boxes.
    void deselected();
    void foundOne(const tolvenar::store::EmployeeKey& key);
    void foundSeveral();
    void foundNobody();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void list(const dbf::Table& employees, dbf::Rows rows);
    void offerEverybody(const dbf::Table& employees);
    void clearSearchBoxes();
    void pick(int line);
    void narrowToScope();
    void startSearching();
    void narrowNames();
    void runSearch();

    ui::ComboBox* scope_ = new ui::ComboBox("Combo_fw1");
    ui::ListView* list_ = new ui::ListView("employees", {u"员工编号"_s, u"姓名"_s});
    ui::ComboBox* number_ = new ui::ComboBox("Combo_s1");
    ui::ComboBox* name_ = new ui::ComboBox("Combo_s2");
    QPushButton* search_ = button(u"搜索想修改的员工", "search", &FinderPanel::runSearch);
    dbf::Table listed_;
    dbf::Rows listedRows_;
};

} // namespace tolvenar::records
