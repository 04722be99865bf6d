#pragma once

#include "sheet/xlsx_writer.h"
#include "store/employee_key.h"
#include "ui/overlays.h"
#include "ui/panel.h"

namespace tolvenar::transfer {

/// The four output commands of the browse page, each from its question to its notice.
class TransferOutputs {
public:
    using Keys = std::vector<store::EmployeeKey>;

    TransferOutputs(const ui::Context& context, ui::ProgressPanel& progress)
        : store_(context.store), desk_(context.desk), progress_(progress)
    {
    }

    void printAll(const Keys& keys);
    void printOne(const store::EmployeeKey& key);
    void writeSheet(const Keys& keys);
    void writeCard(const store::EmployeeKey& key);

private:
    using Layout = sheet::Workbook (*)(const dbf::Table&, QDate);

    dbf::Table printTable(const Keys& keys) const;
    void print(const Keys& keys);
    void write(const Keys& keys, Layout layout, const QString& fileName, const QString& subject);

    store::Store& store_;
    ui::Desk& desk_;
    ui::ProgressPanel& progress_;
};

} // namespace tolvenar::transfer
