#include "dbf/queries.h"
#include "office.h"
#include "records/add_screen.h"
#include "records/delete_screen.h"
#include "records/item_sheet.h"
#include "records/modify_screen.h"
#include "ui/boxes.h"
#include "ui/list_view.h"

namespace tolvenar::bench {
namespace {

void addOnScreen(benchmark::State& state)
{
    Office office(state.range());
    office.open<records::AddScreen>();
    for (auto _ : state) {
        office.find<ui::TextBox>("Text1")->setValue(u"张三"_s);
        office.find<QPushButton>("Command1")->click();
        finishPainting();
    }
}
BENCHMARK(addOnScreen)->Apply(bothSizes)->Iterations(10);

/// The pick, the save and the refill of the lists.
void modifyOnScreen(benchmark::State& state)
{
    Office office(state.range());
    office.open<records::ModifyScreen>();
    for (int round = 0; auto _ : state) {
        office.find<ui::ListView>("employees")->selectRow(int(state.range() / 2));
        office.find<QPushButton>("modify")->click();
        office.find<ui::ComboBox>("Cont_2")->setValue(QString::number(++round));
        office.find<QPushButton>("save")->click();
        finishPainting();
    }
}
BENCHMARK(modifyOnScreen)->Apply(bothSizes)->Iterations(10);

void deleteOnScreen(benchmark::State& state)
{
    Office office(state.range());
    office.open<records::DeleteScreen>();
    for (auto _ : state) {
        office.find<ui::ListView>("employees")->selectRow(0);
        office.find<QWidget>("choosePage")->findChild<QPushButton*>("delete")->click();
        finishPainting();
    }
}
BENCHMARK(deleteOnScreen)->Apply(bothSizes)->Iterations(10);

void saveItemForEverybody(benchmark::State& state)
{
    StaffFolder staff(state.range());
    for (int round = 0; auto _ : state) {
        const dbf::Table employees = staff.store.employees();
        records::ItemSheet sheet(employees, dbf::allRows(employees), employees.columnIndex(u"职务"));
        sheet.enterEverywhere(QString::number(++round));
        sheet.save(staff.store);
    }
}
BENCHMARK(saveItemForEverybody)->Apply(bothSizes)->Iterations(5);

} // namespace
} // namespace tolvenar::bench
