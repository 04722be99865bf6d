#include "app/status_texts.h"

#include "core/errors.h"

namespace tolvenar::app {
namespace {

const QString motto = u"★人事档案，请妥善保管★"_s;

QString employeeCountText(store::Store& store)
{
    try {
        const dbf::Table employees = store.employees();
        int count = 0;
        for (int row = 0; row < employees.rowCount(); ++row)
            count += !employees.bytes(row, store::NameColumn).empty();
        return u"★员工数〖%1人〗★"_s.arg(count);
    } catch (const Refusal&) {
        // The next screen that needs the table says what is wrong with it; a message each second would not
        // help.
        return motto;
    }
}

} // namespace

QString rotatingText(int second, qint64 runningSeconds, store::Store& store)
{
    if (second <= 10)
        return motto;
    if (second <= 30)
        return employeeCountText(store);
    if (second <= 38)
        return u"▲请注意保存员工资料▲"_s;
    return u"●已工作%1时%2分%3秒●"_s.arg(runningSeconds / 3600)
        .arg(runningSeconds / 60 % 60)
        .arg(runningSeconds % 60);
}

} // namespace tolvenar::app
