/*
 * Checks that questions and notes built from long lists stop after ten entries and then say how
 * many were left out. Three functions get lists longer than ten, so a change to the limit or to
 * the closing line shows up.
 */
#include "docreg/wording.h"

#include <gmock/gmock.h>

namespace tolvenar::test {
namespace {

using namespace docreg;

TEST(RegisterWording, AListOfArchivedDocumentsNamesTheFirstTenAndCountsTheRest)
{
    const Document document{Kind::Incoming, {{describe(Kind::Incoming).keyColumn, u"202600001"_s}}};
    std::vector<ArchivedCopy> copies;
    // Fifteen years, 2000 to 2014: ten are named, up to 2009, and five remain for the count.
    for (int year = 2000; year < 2015; ++year)
        copies.push_back({year, u"通知"_s});
    const QString question = wording::archivedNumberQuestion(document, copies, u"批办");
    EXPECT_TRUE(
        question.contains(u"  【2009年度】归档的文件标题为〖通知〗\n  ……另有5项，不再一一列出。\n同一编号"));
    EXPECT_FALSE(question.contains(u"2010年度"));

    std::vector<NumberClash> clashes;
    for (int number = 1; number <= 12; ++number)
        clashes.push_back({Kind::Incoming, QString::number(number), u"甲"_s, u"乙"_s});
    EXPECT_TRUE(wording::replaceArchivedQuestion(u"2026年"_s, clashes)
                    .contains(u"〖乙〗\n  ……另有2项，不再一一列出。\n归档后"));
    EXPECT_TRUE(wording::keptOutNote(clashes).endsWith(u"当前的〖乙〗\n  ……另有2项，不再一一列出。"));
    EXPECT_FALSE(wording::keptOutNote(clashes).contains(u"【11】"));
}

} // namespace
} // namespace tolvenar::test
