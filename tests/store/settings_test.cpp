/*
 * Covers the password from both ends. Through the settings it is stored in the table, read back
 * raw with dbfread and recomputed with Python's hashlib; through passwordMatches it is compared
 * with forms that Python has made. Both ends rest on the same text form, four parts separated by
 * dollar signs: kind, rounds, salt and digest.
 */
#include "store/password.h"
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
    // A SHA-256 digest alone takes 64 hex digits, so the new form fits only if setPassword widens
    // this field first.
    columns.back().width = 20;
    table = table.withColumns(columns);
    table.setText(0, 6, u"clear");
    transaction.commit();
    // A value that is still plain text is compared as it stands, and the whole of it must match.
    EXPECT_TRUE(settings().checkPassword(u"clear"_s));
    EXPECT_FALSE(settings().checkPassword(u"clea"_s));

    settings().setPassword(u" 口令1 "_s);
    const QString form = dbfread(store().path(tables::gxhshezhi.tableFile()))[1][6];
    const char* check = R"(
import hashlib, sys
kind, rounds, salt, digest = sys.argv[1].split('$')
print(rounds, hashlib.pbkdf2_hmac('sha256', '口令1'.encode(), bytes.fromhex(salt), int(rounds)).hex() == digest)
)";
    // Python hashes the password without the spaces around it, so a match shows that they were
    // dropped before hashing.
    EXPECT_EQ(runPython(check, {form}).trimmed(), u"600000 True"_s);
    EXPECT_TRUE(settings().checkPassword(u"口令1"_s));
    // The stored form does not itself work as a password.
    EXPECT_FALSE(settings().checkPassword(form));
    EXPECT_EQ(settings().unit().name, u"示例机械厂"_s);
}

// A stored form names its rounds and its salt, so that a form made with other rounds, elsewhere, still
// matches.
TEST(PasswordForm, MatchesByTheRoundsAndTheSaltThatItNames)
{
    const auto form = [](int rounds, const QByteArray& salt, QStringView password) {
        const char* make = R"(
import hashlib, sys
rounds, salt, password = sys.argv[1:]
print(f"pbkdf2-sha256${rounds}${salt}${hashlib.pbkdf2_hmac('sha256', password.encode(), bytes.fromhex(salt), int(rounds)).hex()}")
)";
        return runPython(make, {QString::number(rounds), QString::fromLatin1(salt), password.toString()})
            .trimmed();
    };
    const QString few = form(3, "00112233445566778899", u"Pass 字");
    // Spaces at the ends are ignored, but the one inside counts, and so does the case of the
    // letters.
    EXPECT_TRUE(store::passwordMatches(u" Pass 字 "_s, few));
    EXPECT_FALSE(store::passwordMatches(u"pass 字"_s, few));
    QString otherSalt = few;
    // The kind takes 13 characters and "$3$" three more, so the salt begins at index 16. Index 18
    // is its third digit, where 1 becomes 9.
    otherSalt[18] = u'9';
    EXPECT_FALSE(store::passwordMatches(u"Pass 字"_s, otherSalt));
    // Every digit of the hash counts, the last one too.
    QString otherHash = few;
    // A 0 turns into 1 and any other digit into 0, so the digit differs whatever the hash is.
    otherHash.back() = otherHash.back() == u'0' ? u'1' : u'0';
    EXPECT_FALSE(store::passwordMatches(u"Pass 字"_s, otherHash));
    EXPECT_TRUE(store::passwordMatches(u"Pass 字"_s, form(1, "0011223344556677", u"Pass 字")));
    EXPECT_TRUE(store::passwordMatches(u"x"_s, store::passwordForm(u"x"_s, 2)));
}

} // namespace
} // namespace tolvenar::test
