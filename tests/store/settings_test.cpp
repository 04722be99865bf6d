#include "support/readers.h"
#include "support/store_fixture.h"

namespace tolvenar::test {
namespace {

using namespace store;
using StoredSettings = StoreTest;

TEST_F(StoredSettings, APasswordIsKeptOneWayInAFieldWideEnough)
{
    useSample();
    Transaction transaction(store());
    dbf::Table& table = transaction.edit(tables::gxhshezhi);
    dbf::Columns columns = table.columns();
    columns.back().width = 20;
    table = table.withColumns(columns);
    table.setText(0, 6, u"clear");
    transaction.commit();
    EXPECT_TRUE(settings().checkPassword(u"clear"_s));
    EXPECT_FALSE(settings().checkPassword(u"clea"_s));

    settings().setPassword(u" 口令1 "_s);
    const QString form = dbfread(store().path(tables::gxhshezhi.tableFile()))[1][6];
    const char* check = R"(
import hashlib, sys
kind, rounds, salt, digest = sys.argv[1].split('$')
print(rounds, hashlib.pbkdf2_hmac('sha256', '口令1'.encode(), bytes.fromhex(salt), int(rounds)).hex() == digest)
)";
    EXPECT_EQ(runPython(check, {form}).trimmed(), u"600000 True"_s);
    EXPECT_TRUE(settings().checkPassword(u"口令1"_s));
    EXPECT_FALSE(settings().checkPassword(form));
    // A check that is no longer wanted gives up, and says no.
    std::stop_source dropped;
    dropped.request_stop();
    EXPECT_FALSE(settings().passwordCheck()(u"口令1"_s, dropped.get_token()));
    EXPECT_EQ(settings().unit().name, u"示例机械厂"_s);
}

} // namespace
} // namespace tolvenar::test
