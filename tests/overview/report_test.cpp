/*
 * Builds small staff tables item by item and compares the text of yg_zhbgxc with the expected
 * wording. The fixture's helpers write into sources, which the report function then reads, so the
 * data must be complete before paragraphs() is called. One test pins the full report; the others
 * pin an empty staff, blank items, items of an unexpected type, rounding and odd values.
 */
#include "overview/report.h"
#include "support/checks.h"

namespace tolvenar::overview {
namespace {

using dbf::Column;
using test::HasText;

// Fixed, so that ages and years of service do not change with the day of the run.
const QDate today(2026, 3, 18);

/// A staff list, written column by column with "|" between the employees.
class Report : public testing::Test {
protected:
    // The fixed items exist in each test even if it gives them no values. sources is already
    // initialised when this body runs, although it is declared further down.
    Report()
    {
        for (const char16_t* fixed : {u"员工编号", u"姓名", u"性别", u"民族", u"员工类别"})
            add(Column::text(fixed, 60));
    }

    void texts(QStringView item, const QString& values) { fill(Column::text(item, 60), values); }
    /// Each date is given as so many days before today.
    void daysAgo(QStringView item, const QString& values) { fill(Column::date(item), values); }

    // Values belong to rows by position: the second value goes to the second employee. Missing
    // rows are appended, so the first call with the most values sets the size of the staff. An
    // empty string still splits into one empty value and so creates the column and, if need be,
    // one blank employee.
    void fill(const Column& item, const QString& values)
    {
        // Comes before the loop because it replaces the table, and the index is valid only for the
        // new columns.
        const int column = add(item);
        for (int row = 0; const QString& value : values.split(u'|')) {
            if (row == sources.employees.rowCount())
                sources.employees.appendRow();
            // An empty date is left unset. Converted to a number it would be 0 and turn into
            // today's date.
            if (item.type != dbf::Type::Date)
                sources.employees.setText(row, column, value);
            else if (!value.isEmpty())
                sources.employees.setDate(row, column, today.addDays(-value.toInt()));
            ++row;
        }
    }

    void region(QStringView code, QStringView name)
    {
        const int row = sources.regions.appendRow();
        sources.regions.setText(row, 0, code);
        sources.regions.setText(row, 1, name);
    }

    // A report that ends in CR yields an empty last element, which the expected lists contain as
    // {}.
    QStringList paragraphs() const { return yg_zhbgxc(sources).split(u'\r'); }

    ReportSources sources{.employees = {},
                          .regions = dbf::Table({Column::text(u"身份证号", 6), Column::text(u"地区", 60)}),
                          .today = today};

private:
    // Returns the column of that name and appends it if it is not there. Only the name is
    // compared, so an item already present keeps its type.
    int add(const Column& item)
    {
        dbf::Table& employees = sources.employees;
        dbf::Columns columns = employees.columns();
        if (!employees.findColumn(item.name))
            columns.push_back(item);
        // The rows are carried over into the wider table; values filled in by earlier calls must
        // stay.
        employees = employees.withColumns(columns);
        return employees.columnIndex(item.name);
    }
};

TEST_F(Report, DescribesAWholeStaffToTheCharacter)
{
    // Two employees share a surname. The names in Latin letters count under A and Li.
    texts(u"姓名", u"张三|李四|张五|A张|Li Lei|王六"_s);
    // The last employee has no sex entered, so men and women add up to 83.33 per cent, not 100.
    texts(u"性别", u"男|女|男|男|女|"_s);
    // The value with a leading space counts with the others of its name, which makes three.
    texts(u"民族", u"汉族|回族|汉族| 汉族||"_s);
    texts(u"员工类别", u"在职|退休|在职|离职|临时|在职"_s);
    // The items stand in another order than their sections.
    texts(u"爱好", u"足球|篮球|篮球|||"_s);
    // Three employees share one number beginning with 170, yet the report names that prefix last
    // and without a carrier. The order therefore does not follow the number of employees.
    texts(u"手机号码", u"13400000001|13400000002|13300000001|17000000001|17000000001|17000000001"_s);
    texts(u"家庭驻地", u"东村|西村|西村|||"_s);
    texts(u"主要特长", u"书法|书法|驾驶|驾驶|书法|"_s);
    // 10950 days are 30 years of 365 days. 10949 days round to 30 in the list of years but stay
    // below 30 in the stages; 1825 and 1824 do the same around 5.
    daysAgo(u"工作时间", u"10950|10949|1825|1824||"_s);
    texts(u"工作岗位", u"车工|||||"_s);
    texts(u"单位地址", u"北街|北街||||"_s);
    texts(u"工作单位", u"一厂|二厂|一厂|||"_s);
    // The same edge at 3 years: 1095 days reach it, 1094 are shown as 3 but fall into the stage
    // below. Blank dates are reported as no term at all.
    daysAgo(u"任职时间", u"1095|1094||||9125"_s);
    texts(u"职务", u"科长|||班长||"_s);
    texts(u"学历", u"本科|专科|本科|高中|专科|本科"_s);
    // Ages are rounded for display, but the stages use the exact value: 59.6 is shown as 60 and
    // stands between 50 and 60.
    daysAgo(u"出生年月", u"21900|21754|9600|9344|14600|"_s); // 60.0, 59.6, 26.3, 25.6 and 40.0 years
    // The first six characters are looked up as region code. An unknown or too short code is shown
    // as it is: 4101 does not match 410100.
    texts(u"身份证号码", u"110101196601010011|110102x|110102y|999999z|4101|"_s);
    texts(u"籍贯", u"河南|北京|河南|||"_s);
    texts(u"政治面貌", u"党员|团员|党员|党员||"_s);
    // This item and those after it down to the memo leave no paragraph in the expected report, not
    // even with a value for each employee.
    texts(u"联系电话", u"1|2|3|4|5|6"_s);
    texts(u"邮箱", u"a|b|c|d|e|f"_s);
    texts(u"空项", u"|||||"_s);
    daysAgo(u"入党时间", u"1|2|3|4|5|6"_s);
    fill(Column::memo(u"备注"), u"甲|乙|丙|丁|戊|己"_s);
    // Two codes with the same name remain two places in the report, since it counts by code. For
    // the code entered twice the first name applies.
    region(u"110102", u"北京市");
    region(u"110101", u"北京市");
    region(u"110101", u"重复的编码");
    region(u"410100", u"郑州市");

    // Values are listed in the order of their Chinese reading, while the ranking goes by count,
    // keeps the listed order among equals and stops at the third place. Stages without an employee
    // get no line.
    const QStringList expected{
        u"    目前员工总数为6位。其中：男性员工有3位，占员工总数的50.00％；女性员工有2位，占员工总数的33.33％。"_s,

        u"    按员工【类别】分析：当前共有4个员工分类，其中：离职有1位，占总数的16.67％；临时有1位，占总数的16.67％；"
        "退休有1位，占总数的16.67％；在职有3位，占总数的50.00％。其中：人数居第一位的是在职，有3位员工，占总数的50.00％；"
        "居第二位的是离职，有1位员工，占总数的16.67％；居第三位的是临时，有1位员工，占总数的16.67％。"_s,

        u"    按员工【民族】分析：当前共有2个民族，其中：汉族有3位，占总数的50.00％；回族有1位，占总数的16.67％。"
        "其中：民族人数居第一位的是汉族，有3位员工，占总数的50.00％；居第二位的是回族，有1位员工，占总数的16.67％。"_s,

        u"    按员工【姓氏】分析：当前共有5个姓氏，具体是：A、Li、李、王、张。"
        "其中：姓氏人数居第一位的是〖张〗姓，有2位员工，占总数的33.33％；居第二位的是〖A〗姓，有1位员工，占总数的16.67％；"
        "居第三位的是〖Li〗姓，有1位员工，占总数的16.67％。"_s,

        u"    按员工【政治面貌】分析：当前员工内共有2个党性成分，占员工总数的66.67％，具体是：党员有3位，占总数的50.00％；"
        "团员有1位，占总数的16.67％。其中：政治面貌人数居第一位的是〖党员〗，有3位员工，占总数的50.00％；"
        "居第二位的是〖团员〗，有1位员工，占总数的16.67％。"
        "无任何党派的员工有2位，占员工总数的33.33％，员工分别是：Li Lei、王六。"_s,

        u"    按员工的【出生所在地】分析：当前员工内共有2个籍贯，具体是：北京、河南。"
        "其中：籍贯人数居第一位的是〖河南〗，有2位员工，占总数的33.33％；居第二位的是〖北京〗，有1位员工，占总数的16.67％。"_s,

        u"    按员工的【户口所在地】分析：当前员工的户口所在地共有4个，具体是：北京市、北京市、4101、999999。"
        "其中：户口所在地人数居第一位的是〖北京市〗，有2位员工，占总数的33.33％；"
        "居第二位的是〖北京市〗，有1位员工，占总数的16.67％；居第三位的是〖4101〗，有1位员工，占总数的16.67％。"_s,

        u"    按员工的【年龄（周岁）】分析，目前员工的年龄依次是：60周岁、40周岁、26周岁。"
        "最大年龄（60周岁）的有2位员工，占员工总数的33.33％，具体员工分别是：张三、李四。"
        "最小年龄（26周岁）的有2位员工，占员工总数的33.33％，具体员工分别是：张五、A张。"_s,
        u"    按员工的年龄阶段分析："_s,
        u"      员工年龄在60周岁（含）以上有1位员工，占员工总数的16.67％，具体员工是：张三。"_s,
        u"      员工年龄在50周岁（含）－－60周岁之间有1位员工，占员工总数的16.67％，具体员工是：李四。"_s,
        u"      员工年龄在40周岁（含）－－50周岁之间有1位员工，占员工总数的16.67％，具体员工是：Li Lei。"_s,
        u"      员工年龄在30周岁以下的有2位员工，占员工总数的33.33％，具体员工分别是：张五、A张。"_s,

        u"    按员工的最高【学历】分析：当前员工内共有3个不同的学历，具体是：本科有3位，占总数的50.00％；"
        "高中有1位，占总数的16.67％；专科有2位，占总数的33.33％。"
        "其中：学历人数居第一位的是〖本科〗，有3位员工，占总数的50.00％，员工分别是：张三、张五、王六。"
        "居第二位的是〖专科〗，有2位员工，占总数的33.33％，员工分别是：李四、Li Lei。"
        "居第三位的是〖高中〗，有1位员工，占总数的16.67％，员工是：A张。"_s,

        u"    按员工的【职务】分析：当前员工内共有2个不同的职务，具体是：班长有1位，占总数的16.67％；"
        "科长有1位，占总数的16.67％。没有任何职务的员工有4位，占员工总数的66.67％。"_s,

        u"    按员工的任职时间（年）分析，目前员工的任职时间依次是：25年、3年。"
        "任职最长（25年）的有1位员工，占员工总数的16.67％，具体员工是：王六。"
        "任职时间最短（3年）的有2位员工，占员工总数的33.33％，具体员工分别是：张三、李四。"_s,
        u"    按员工的任职时间阶段分析："_s,
        u"      员工任职时间在25年（含）－－30年之间有1位员工，占员工总数的16.67％，具体员工是：王六。"_s,
        u"      员工任职时间在3年（含）－－5年之间的有1位员工，占员工总数的16.67％，具体员工是：张三。"_s,
        u"      员工任职时间在3年以下的有1位员工，占员工总数的16.67％，具体员工是：李四。"_s,
        u"      没有任何任职经历的有3位员工，占员工总数的50.00％，具体员工分别是：张五、A张、Li Lei。"_s,

        u"    按员工的【工作单位】分析：当前员工内共有2个不同的工作单位，具体是："
        "工作单位在二厂有1位员工，占总数的16.67％；工作单位在一厂有2位员工，占总数的33.33％。"_s,

        u"    按员工的【单位地址】分析：当前员工内共有1个不同的单位地址，具体是：单位地址在北街有2位员工，占总数的33.33％。"_s,

        u"    按员工的【工作岗位】分析：当前员工内共有1个不同的工作岗位，具体是：车工有1位，占总数的16.67％。"_s,

        u"    按员工的【工作年龄】（年）分析，目前员工的工作年龄依次是：30年、5年。"
        "工龄最长（30年）的有2位员工，占员工总数的33.33％，具体员工分别是：张三、李四。"
        "工龄最短（5年）的有2位员工，占员工总数的33.33％，具体员工分别是：张五、A张。"_s,
        u"    按员工的工龄阶段分析："_s,
        u"      员工工龄在30年（含）以上有1位员工，占员工总数的16.67％，具体员工是：张三。"_s,
        u"      员工工龄在25年（含）－－30年之间有1位员工，占员工总数的16.67％，具体员工是：李四。"_s,
        u"      员工工龄在5年（含）－－10年之间的有1位员工，占员工总数的16.67％，具体员工是：张五。"_s,
        u"      员工工龄在5年以下的有1位员工，占员工总数的16.67％，具体员工是：A张。"_s,

        u"    按员工的【主要特长】分析：当前员工内共有2个不同的特长，具体是：驾驶有2位，占总数的33.33％；"
        "书法有3位，占总数的50.00％。"
        "其中：主要特长人数居第一位的是〖书法〗，有3位员工，占总数的50.00％，员工分别是：张三、李四、Li Lei。"
        "居第二位的是〖驾驶〗，有2位员工，占总数的33.33％，员工分别是：张五、A张。"
        "无任何特长的员工有1位，占员工总数的16.67％，员工分别是：王六。"_s,

        u"    按员工的【家庭驻地】分析：当前员工内共有2个不同的家庭驻地，具体是："
        "家庭驻地在东村有1位员工，占总数的16.67％；家庭驻地在西村有2位员工，占总数的33.33％。"
        "其中：家庭驻地人数居第一位的是〖西村〗，有2位员工，占总数的33.33％；"
        "居第二位的是〖东村〗，有1位员工，占总数的16.67％。"_s,

        u"    员工最喜欢的手机号码前三位数是：134（中国移动）、133（中国电信）、170。"_s,

        u"    按员工的【爱好】分析：当前员工内共有2个不同的爱好，具体是：篮球有2位，占总数的33.33％；"
        "足球有1位，占总数的16.67％。"_s,
        {},
    };
    EXPECT_THAT(paragraphs(), testing::ElementsAreArray(expected));
}

TEST_F(Report, OfNobodyIsOneSentence)
{
    // Here no CR follows the sentence, and no section is added.
    EXPECT_EQ(yg_zhbgxc(sources), u"    目前员工总数为0位。"_s);
}

TEST_F(Report, BlankItemsLeaveOnlyTheSentencesAboutBlanks)
{
    texts(u"姓名", u"张三"_s);
    texts(u"员工类别", u"在职"_s);
    // With this off the section on categories is missing although the employee has one.
    sources.sfyyyclb_1 = false;
    // This single number brings no sentence about favourite prefixes either.
    texts(u"手机号码", u"13900000000"_s);
    for (const QString& item : u"政治面貌 籍贯 身份证号码 学历 职务 工作单位 主要特长"_s.split(u' '))
        texts(item, {});
    for (const QString& item : u"出生年月 任职时间 工作时间"_s.split(u' '))
        daysAgo(item, {});

    // The headings of the three stage analyses stay even when no line follows them.
    EXPECT_EQ(
        yg_zhbgxc(sources),
        u"    目前员工总数为1位。其中：男性员工有0位，占员工总数的0.00％；女性员工有0位，占员工总数的0.00％。\r"
        "    按员工【姓氏】分析：当前共有1个姓氏，具体是：张。\r"
        "    无任何党派的员工有1位，占员工总数的100.00％，员工是：张三。\r"
        "    按员工的年龄阶段分析：\r"
        "    没有任何职务的员工有1位，占员工总数的100.00％。\r"
        "    按员工的任职时间阶段分析：\r"
        "      没有任何任职经历的有1位员工，占员工总数的100.00％，具体员工是：张三。\r"
        "    按员工的工龄阶段分析：\r"
        "    无任何特长的员工有1位，占员工总数的100.00％，员工分别是：张三。\r"_s);
}

TEST_F(Report, AnItemOfAnotherKindGetsNoNamedSection)
{
    // Text in place of a date gives no ages, and the item is not listed as an ordinary text item
    // either.
    texts(u"出生年月", u"19800101"_s);
    texts(u"任职时间", u"去年"_s);
    for (const QString& item : u"学历 身份证号码 手机号码"_s.split(u' '))
        daysAgo(item, u"1"_s);
    fill(Column::memo(u"职务"), u"科长"_s);

    // The first paragraph, with the totals, is left out. Only the term of office, given here as
    // text, still gets a section, in the general form for text items.
    EXPECT_EQ(
        paragraphs().sliced(1),
        (QStringList{
            u"    按员工的【任职时间】分析：当前员工内共有1个不同的任职时间，具体是：去年有1位，占总数的100.00％。"_s,
            {}}));
}

TEST_F(Report, RoundsAwayFromZeroAndTakesValuesAsTheyAre)
{
    // 31 separators make 32 employees, and 3.125 must become 3.13.
    texts(u"性别", u"男"_s + QString(31, u'|')); // 1 of 32 is 3.125
    // Divided by 365, 183 days are just over half a year and give 1, while 182 give 0. The
    // negative numbers are births after today and must round the same way, to 0 and -1.
    daysAgo(u"出生年月", u"183|182|-182|-183"_s);
    // The last separator is cut off, or a 33rd employee without a party would appear.
    texts(u"政治面貌", u"党员|"_s.repeated(32).chopped(1));
    // These look like placeholders of text formatting and must reach the report unchanged.
    texts(u"籍贯", u"%1|%6|{K}"_s);
    // A number shorter than three digits is used whole as its prefix.
    texts(u"手机号码", u"13|155"_s);

    const QString report = yg_zhbgxc(sources);
    EXPECT_THAT(report, HasText(u"男性员工有1位，占员工总数的3.13％"_s));
    EXPECT_THAT(report, HasText(u"依次是：1周岁、0周岁、-1周岁。"_s));
    EXPECT_THAT(report, HasText(u"员工年龄在30周岁以下的有4位员工"_s));
    EXPECT_THAT(report, HasText(u"100.00％。无任何党派的员工有0位，占员工总数的0.00％。\r"_s));
    EXPECT_THAT(report, HasText(u"%1、%6、{K}。其中：籍贯人数居第一位的是〖%1〗，有1位员工"_s));
    EXPECT_THAT(report, HasText(u"前三位数是：13（中国移动）、155（中国联通）。"_s));
}

} // namespace
} // namespace tolvenar::overview
