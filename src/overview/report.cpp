/*
 * Writes the whole report as one string. ReportSources::of() gathers a snapshot; yg_zhbgxc() wraps
 * its employees in one Census, runs a list of section writers over it in parallel and joins their
 * texts. The usual writer reads a text column as byte views, shortens them if need be, and hands
 * both the views and their tally() to valueParagraph(); date columns go through spanParagraphs()
 * instead. A writer with nothing to say returns an empty string, which leaves no trace in the
 * report.
 */
#include "overview/report.h"

#include "core/gbk.h"
#include "overview/regions.h"
#include "overview/span_section.h"
#include "overview/value_section.h"
#include "store/settings.h"

#include <QtConcurrentMap>

#include <algorithm>
#include <unordered_set>

namespace tolvenar::overview {
namespace {

namespace item_names = store::item_names;
using enum ValueSection::Listing;
using enum ValueSection::Blanks::Naming;

// Members left out keep the defaults of ValueSection, whereas {} sets them empty. yg_zhbgxc()
// writes this section only if sfyyyclb_1 is set.
constexpr ValueSection categories{
    .item = u"员工类别",
    .opening = u"按员工【类别】分析：当前共有{K}个员工分类，其中：",
    .ranking = {.lead = u"其中：", .before = {}, .after = {}},
};
constexpr ValueSection ethnicGroups{
    .item = u"民族",
    .opening = u"按员工【民族】分析：当前共有{K}个民族，其中：",
    .ranking = {.lead = u"其中：民族", .before = {}, .after = {}},
};
// The item holds whole names; surnameParagraph() cuts them down before they are counted.
constexpr ValueSection surnames{
    .item = u"姓名",
    .opening = u"按员工【姓氏】分析：当前共有{K}个姓氏，具体是：",
    .listing = Plain,
    .ranking = {.lead = u"其中：姓氏", .after = u"〗姓"},
};
constexpr ValueSection parties{
    .item = item_names::politicalStatus,
    .opening = u"按员工【政治面貌】分析：当前员工内共有{K}个党性成分，占员工总数的{P}，具体是：",
    .ranking = {.lead = u"其中：政治面貌"},
    .blanks = {u"无任何党派的员工有", Named},
};
constexpr ValueSection nativePlaces{
    .item = u"籍贯",
    .opening = u"按员工的【出生所在地】分析：当前员工内共有{K}个籍贯，具体是：",
    .listing = Plain,
    .ranking = {.lead = u"其中：籍贯"},
};
constexpr ValueSection idRegions{
    .item = u"身份证号码",
    .opening = u"按员工的【户口所在地】分析：当前员工的户口所在地共有{K}个，具体是：",
    .listing = Plain,
    .ranking = {.lead = u"其中：户口所在地"},
};
constexpr ValueSection education{
    .item = item_names::education,
    .opening = u"按员工的最高【学历】分析：当前员工内共有{K}个不同的学历，具体是：",
    .ranking = {.lead = u"其中：学历", .withNames = true},
};
constexpr ValueSection talents{
    .item = u"主要特长",
    .opening = u"按员工的【主要特长】分析：当前员工内共有{K}个不同的特长，具体是：",
    .ranking = {.lead = u"其中：主要特长", .withNames = true},
    .blanks = {u"无任何特长的员工有", NamedAsSeveral},
};

constexpr QStringView usualOpening = u"按员工的【{item}】分析：当前员工内共有{K}个不同的{item}，具体是：";
constexpr ValueSection offices{.item = u"职务", .opening = usualOpening, .blanks = {u"没有任何职务的员工有"}};
// These initializers go by position (item, opening, listing, ranking), so reordering the members
// of ValueSection would change their meaning.
constexpr ValueSection workUnits{item_names::workUnit, usualOpening, Places};
constexpr ValueSection unitAddresses{u"单位地址", usualOpening, Places};
constexpr ValueSection posts{item_names::post, usualOpening};
constexpr ValueSection homes{u"家庭驻地", usualOpening, Places, {.lead = u"其中：家庭驻地"}};

/// The text items that have a section of their own, or that are not worth one.
constexpr QStringView notAmongTheOthers[] = {
    u"政治面貌", u"籍贯",     u"出生年月", u"学历",     u"身份证号码", u"工作时间", u"手机号码", u"联系电话",
    u"职务",     u"工作单位", u"单位地址", u"工作岗位", u"主要特长",   u"家庭驻地", u"邮箱",
};

/// None when the item is missing or holds no text.
std::vector<BytesView> textValues(const Census& census, QStringView item)
{
    const std::optional<int> column = census.employees().findColumn(item, dbf::Type::Text);
    return column ? census.values(*column) : std::vector<BytesView>();
}

// Cuts by characters, since a GBK character takes one or two bytes: two characters of "张A1" are
// three bytes. Blanks left at the cut are trimmed, so that equal prefixes compare equal.
BytesView firstCharacters(BytesView text, int count)
{
    size_t size = 0;
    for (; count > 0 && size < text.size(); --count)
        size += gbk::characterSize(text.substr(size));
    return trimmedRight(text.substr(0, size));
}

// Completes the paragraph that yg_zhbgxc() opens with the total, hence no indent. A value must
// equal the encoded word, so blanks and other entries fall to neither part: 60 men, 39 women and
// one blank give 60.00％ and 39.00％.
QString sexSentence(const Census& census)
{
    const std::vector<BytesView> values = census.values(store::SexColumn);
    const auto part = [&](QStringView sex) {
        const qsizetype count = std::ranges::count(values, gbk::encode(sex));
        return u"%1性员工有%2位，占员工总数的%3"_s.arg(sex, QString::number(count), census.share(count));
    };
    return u"其中：%1；%2。"_s.arg(part(u"男"), part(u"女")) + paragraphEnd;
}

QString itemParagraph(const ValueSection& section, const Census& census)
{
    const std::vector<BytesView> values = textValues(census, section.item);
    // No values means no such column, as a census has at least one employee. A column of blanks
    // still yields one empty view per employee, and with them an empty tally.
    return values.empty() ? QString() : valueParagraph(section, census, values, tally(values));
}

QString surnameParagraph(const Census& census)
{
    // One Chinese character, or up to two Latin letters.
    constexpr size_t surnameBytes = 2;
    std::vector<BytesView> values = textValues(census, surnames.item);
    // Changes only the views, not the table: "张三" and "张四" both become "张", one surname counted
    // twice.
    for (BytesView& name : values)
        name = trimmedRight(gbk::cut(name, surnameBytes));
    return valueParagraph(surnames, census, values, tally(values));
}

QString regionParagraph(const Census& census, const dbf::Table& regions)
{
    std::vector<BytesView> codes = textValues(census, idRegions.item);
    for (BytesView& number : codes)
        number = firstCharacters(number, regionCodeLength);
    Tally counts = tally(codes);

    const int codeColumn = regions.columnIndex(regionCodeField);
    const int nameColumn = regions.columnIndex(regionNameField);
    // From the end, so that of two rows with one code the first has the last word.
    for (int row = regions.rowCount() - 1; row >= 0; --row) {
        const BytesView code = regions.bytes(row, codeColumn);
        // Bisection needs the tally ascending by value, which setting labels does not disturb. A
        // code that the region table lacks keeps its own text as the label.
        const auto found = std::ranges::lower_bound(counts, code, {}, &Count::value);
        if (found != counts.end() && found->value == code)
            found->label = regions.text(row, nameColumn);
    }
    return valueParagraph(idRegions, census, codes, counts);
}

QString withCarrier(const QString& prefix)
{
    constexpr QStringView carriers[] = {
        u"中国移动134/135/136/137/138/139/150/151/157/158/159",
        u"中国联通130/131/132/155",
        u"中国电信133/153",
    };
    constexpr int nameLength = 4;
    for (const QStringView carrier : carriers) {
        // "133" is found in the third list and gives "133（中国电信）"; "189" is in none and is returned
        // bare. An empty prefix would match the first list, but tally() has dropped empty values.
        if (carrier.contains(prefix))
            return u"%1（%2）"_s.arg(prefix, carrier.first(nameLength));
    }
    return prefix;
}

QString mobileParagraph(const Census& census)
{
    // A number that several employees share counts once.
    std::vector<BytesView> numbers = textValues(census, item_names::mobile);
    std::vector<BytesView> prefixes;
    for (const BytesView number : std::unordered_set(numbers.begin(), numbers.end(), numbers.size()))
        prefixes.push_back(firstCharacters(number, 3));

    QStringList labels;
    for (const Count& prefix : topThree(tally(prefixes)))
        labels.append(withCarrier(prefix.label));
    // Fewer than two different prefixes have no ranking, so topThree() is empty and the paragraph
    // is dropped.
    if (labels.isEmpty())
        return {};
    return indent + u"员工最喜欢的手机号码前三位数是：%1。"_s.arg(labels.join(u'、')) + paragraphEnd;
}

QString otherItemParagraphs(const Census& census)
{
    QString text;
    for (const dbf::Column& item : store::userItems(census.employees())) {
        // An item in that list is skipped even if it has no section. A new section for a text item
        // needs its name added there, or the item could appear twice.
        if (std::ranges::count(notAmongTheOthers, item.name) == 0)
            text += itemParagraph({item.name, usualOpening}, census);
    }
    return text;
}

bool haveSameRows(const dbf::Table& one, const dbf::Table& other)
{
    return one.columns() == other.columns() && one.rowCount() == other.rowCount() &&
           one.rowPages().changedSince(other.rowPages()).empty();
}

} // namespace

ReportSources ReportSources::of(store::Store& store)
{
    return {store.employees(), store.table(store::tables::sfzhmgsd), store::Settings(store).sfyyyclb_1(),
            store.clock().today()};
}

bool ReportSources::operator==(const ReportSources& other) const
{
    // The date counts because ages and terms are measured up to it: a new day calls for a new
    // report even if the tables are unchanged.
    return today == other.today && sfyyyclb_1 == other.sfyyyclb_1 &&
           haveSameRows(employees, other.employees) && haveSameRows(regions, other.regions);
}

QString yg_zhbgxc(const ReportSources& sources)
{
    const QString total = indent + u"目前员工总数为%1位。"_s.arg(sources.employees.rowCount());
    // Census::share() divides by the number of employees, so an empty table ends here.
    if (sources.employees.rowCount() == 0)
        return total;

    const Census census(sources.employees);
    // The returned writers keep references. The section constants live as long as the program and
    // the census outlives the blocking call below, but a temporary section would dangle.
    const auto item = [&](const ValueSection& section) {
        return [&] { return itemParagraph(section, census); };
    };
    const auto span = [&](const SpanSection& section) {
        return [&] { return spanParagraphs(section, census, sources.today); };
    };
    using Section = std::function<QString()>;
    // The order here is the order of the paragraphs. The first writer must stay first, because it
    // finishes the paragraph begun in total.
    const QList<Section> sections{
        [&] { return sexSentence(census); },
        [&] { return sources.sfyyyclb_1 ? itemParagraph(categories, census) : QString(); },
        item(ethnicGroups),
        [&] { return surnameParagraph(census); },
        item(parties),
        item(nativePlaces),
        [&] { return regionParagraph(census, sources.regions); },
        span(ages),
        item(education),
        item(offices),
        span(yearsInOffice),
        item(workUnits),
        item(unitAddresses),
        item(posts),
        span(yearsOfWork),
        item(talents),
        item(homes),
        [&] { return mobileParagraph(census); },
        [&] { return otherItemParagraphs(census); },
    };
    // The main window waits for the report. Its sections only read the snapshot, so they share the cores.
    return total + QtConcurrent::blockingMapped<QStringList>(sections, [](const Section& write) {
                       // The results come back in list order, whichever writer ends first, so
                       // equal sources give the same text on every run.
                       return write();
                   }).join(QString());
}

} // namespace tolvenar::overview
