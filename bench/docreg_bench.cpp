/*
 * Times a keyword search over a generated register of incoming documents, spread over the current
 * table and the yearly archives. DocumentFolder writes and commits the documents, then archives
 * year by year. One benchmark searches the store that is already in use, the other makes a new
 * store over the same folder in each iteration and so pays for reading as well.
 */
#include "docreg/document.h"
#include "docreg/search.h"
#include "docreg/tables.h"
#include "docreg/year_archive.h"
#include "staff.h"

#include <malloc.h>

namespace tolvenar::bench {
namespace {

using namespace docreg;

/// Incoming documents of five years, of which the first four are archived.
struct DocumentFolder : StaffFolder {
    explicit DocumentFolder(qint64 count) : StaffFolder(0)
    {
        constexpr int firstYear = 2020;
        constexpr int years = 5;
        const QString subjects[] = {u"安全生产"_s, u"职工培训"_s, u"年度统计"_s, u"防汛抗旱"_s,
                                    u"设备检修"_s, u"社会保险"_s, u"节能减排"_s};

        prepareTables(store);
        store::Transaction transaction(store);
        dbf::Table& table = transaction.edit(describe(Kind::Incoming).table);
        for (int number = 0; number < count; ++number) {
            const Document document{
                Kind::Incoming,
                {{u"来文编号"_s, QString::number(202'000'000 + number)},
                 {u"文件号"_s, u"市办发%1号"_s.arg(number)},
                 {u"来文单位"_s, u"市人民政府办公室"_s},
                 {u"文件标题"_s, u"关于进一步做好%1工作的通知"_s.arg(subjects[number % std::size(subjects)])},
                 {u"拟办意见"_s, u"请厂长阅示，建议由主管科室牵头，各车间配合办理。"_s},
                 {u"阅办签字"_s, u"王建国▲★2020.03.03\n李秀英▲★2020.03.04"_s},
                 {u"备注"_s, u"1、请不要从夹内抽取文件  2、请不要横传  3、办理完毕请交回"_s}}};
            writeDocument(document, table, table.appendRow(),
                          QDate(firstYear + number % years, 6, 1).startOfDay());
        }
        // archiveYear is given the store and not this transaction, so the rows are committed
        // first.
        transaction.commit();
        for (int year = firstYear; year < firstYear + years - 1; ++year)
            archiveYear(store, year, [](const auto&) { return true; });
    }
};

const Query byKeyword{Kind::Incoming, {{keywordColumns(Kind::Incoming), u"防汛"_s}}, {}, true};

void searchDocuments(benchmark::State& state)
{
    DocumentFolder documents(state.range());
    for (auto _ : state)
        benchmark::DoNotOptimize(search(documents.store, byKeyword));
}
// The table takes the median of the seven repetitions, so a few disturbed ones do not move the
// figure.
BENCHMARK(searchDocuments)->Apply(bothSizes)->Iterations(10)->Repetitions(7);

/// The first search of a session, which has to read the tables.
void searchDocumentsUnread(benchmark::State& state)
{
    DocumentFolder documents(state.range());
    for (auto _ : state) {
        // Otherwise the smaller register alone would be read into memory that is mapped already.
        state.PauseTiming();
        malloc_trim(0);
        state.ResumeTiming();
        // Made and destroyed within the timing, so both count.
        store::Store fresh(documents.folder.path(), documents.files, documents.clock);
        benchmark::DoNotOptimize(search(fresh, byKeyword));
    }
}
BENCHMARK(searchDocumentsUnread)->Apply(bothSizes)->Iterations(3)->Repetitions(7);

} // namespace
} // namespace tolvenar::bench
