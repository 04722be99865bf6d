#pragma once

#include "transfer/transfer_register.h"
#include "ui/list_view.h"
#include "ui/panel.h"

namespace tolvenar::transfer {

/// A page's list of employees, with the filter by days on post under it.
class EmployeeListPanel : public ui::Panel {
    Q_OBJECT

public:
    struct Texts {
        QStringView title;
        QStringView afterDays;
        QStringView filterTip;
    };

    EmployeeListPanel(const ui::Context& context, const Texts& texts);

    /// Lists everyone in the table who has a name.
    void listAll(const dbf::Table& table);
    /// Leaves nobody chosen, and offers the filter if the register holds anyone.
    void reset();

    int count() const { return int(rows_.size()); }
    std::vector<store::EmployeeKey> keys() const;

signals:
    void chosen(const tolvenar::store::EmployeeKey& key);

private:
    void list(const dbf::Table& table, dbf::Rows rows);
    void filter(int days);

    ui::ListView* list_ = new ui::ListView("employees", {u"员工编号"_s, u"姓名"_s});
    ui::Spinner* days_ = ui::spinner("days", 1, std::numeric_limits<int>::max(), 365);
    dbf::Table table_;
    dbf::Rows rows_;
};

} // namespace tolvenar::transfer
