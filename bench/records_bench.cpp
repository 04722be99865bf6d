#include "dbf/queries.h"
#include "records/add_screen.h"
#include "records/delete_screen.h"
#include "records/duplicate_screen.h"
#include "records/item_editor_screen.h"
#include "records/item_sheet.h"
#include "records/modify_screen.h"
#include "sqlite_twin.h"
#include "staff.h"
#include "ui/boxes.h"
#include "ui/dialog_desk.h"
#include "ui/list_view.h"
#include "ui/workspace.h"

#include <QApplication>

namespace tolvenar::bench {
namespace {

/// Agrees to everything, and takes no time to read a notice.
class HastyDesk : public ui::DialogDesk {
public:
    bool confirm(Title, const QString&) override { return true; }
    void flash(const QString&, std::chrono::milliseconds) override {}
    void tell(const Notice& notice) override
    {
        if (notice.icon != Icon::Information)
            qFatal("%s", qUtf8Printable(notice.text));
    }
};

struct Office : StaffFolder {
    explicit Office(qint64 count) : StaffFolder(count)
    {
        workspace.resize(1366, 640);
        workspace.show();
    }

    template <typename Widget>
    Widget* find(const char* name)
    {
        return workspace.findChild<Widget*>(name);
    }

    HastyDesk desk;
    ui::Workspace workspace{store, desk};
};

template <typename ScreenType>
void openScreen(benchmark::State& state)
{
    Office office(state.range());
    // The duplicate screen opens only for a twin.
    store::Transaction transaction(office.store);
    dbf::Table& employees = transaction.edit(store::tables::qirnxszk);
    store::EmployeeKey(employees, 0).appendTo(employees);
    transaction.commit();

    for (auto _ : state) {
        office.workspace.open<ScreenType>();
        QApplication::processEvents();
        state.PauseTiming();
        office.workspace.closeAllSubWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(openScreen<records::AddScreen>)->Apply(bothSizes);
BENCHMARK(openScreen<records::ModifyScreen>)->Apply(bothSizes);
BENCHMARK(openScreen<records::DeleteScreen>)->Apply(bothSizes);
BENCHMARK(openScreen<records::DuplicateScreen>)->Apply(bothSizes);
BENCHMARK(openScreen<records::ItemEditorScreen>)->Apply(bothSizes);

void addOnScreen(benchmark::State& state)
{
    Office office(state.range());
    office.workspace.open<records::AddScreen>();
    for (auto _ : state) {
        office.find<ui::TextBox>("Text1")->setValue(u"张三"_s);
        office.find<QPushButton>("Command1")->click();
        QApplication::processEvents();
    }
}
BENCHMARK(addOnScreen)->Apply(bothSizes);

/// The pick, the save and the refill of the lists.
void modifyOnScreen(benchmark::State& state)
{
    Office office(state.range());
    office.workspace.open<records::ModifyScreen>();
    for (int round = 0; auto _ : state) {
        office.find<ui::ListView>("employees")->selectRow(int(state.range() / 2));
        office.find<QPushButton>("modify")->click();
        office.find<ui::ComboBox>("Cont_2")->setValue(QString::number(++round));
        office.find<QPushButton>("save")->click();
        QApplication::processEvents();
    }
}
BENCHMARK(modifyOnScreen)->Apply(bothSizes);

void deleteOnScreen(benchmark::State& state)
{
    Office office(state.range());
    office.workspace.open<records::DeleteScreen>();
    for (auto _ : state) {
        office.find<ui::ListView>("employees")->selectRow(0);
        office.find<QWidget>("choosePage")->findChild<QPushButton*>("delete")->click();
        QApplication::processEvents();
    }
}
BENCHMARK(deleteOnScreen)->Apply(bothSizes);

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
BENCHMARK(saveItemForEverybody)->Apply(bothSizes);

void saveItemForEverybodyInSqlite(benchmark::State& state)
{
    SqliteTwin twin(generatedEmployees(int(state.range())));
    for (int round = 0; auto _ : state)
        twin.run(u"UPDATE employees SET 职务 = '%1'"_s.arg(++round));
}
BENCHMARK(saveItemForEverybodyInSqlite)->Apply(bothSizes);

} // namespace
} // namespace tolvenar::bench
