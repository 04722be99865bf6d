#include "staff.h"

#include "memory_watch.h"
#include "store/installation.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

#include <random>

namespace tolvenar::bench {
namespace {

using store::ItemKind;

dbf::Columns staffColumns()
{
    dbf::Columns columns = store::fixedColumns();
    const QStringList names =
        u"政治面貌 籍贯 出生年月 学历 身份证号码 工作时间 手机号码 联系电话 职务 任职时间 工作单位 单位地址 工作岗位 "
        "主要特长 家庭驻地 邮箱 个人简历 家庭成员及主要社会关系 主要贡献 备注"_s.split(u' ');
    for (const QString& name : names) {
        const bool isDate = name.endsWith(u"时间") || name == store::item_names::birthDate;
        columns.push_back(store::itemColumn(name, isDate                      ? ItemKind::Date
                                                  : names.indexOf(name) >= 16 ? ItemKind::Memo
                                                                              : ItemKind::Text));
    }
    return columns;
}

dbf::Table generate(int count)
{
    std::minstd_rand random; // unseeded: every run measures the same people
    const auto below = [&](qsizetype limit) { return int(random() % limit); };
    const auto oneOf = [&](const QString& words) {
        const QList<QStringView> all = QStringView(words).split(u'|');
        return all[below(all.size())].toString();
    };

    dbf::Table table(staffColumns());
    while (table.rowCount() < count) {
        const int row = table.appendRow();
        const auto set = [&](QStringView item, const QString& value) {
            table.setText(row, table.columnIndex(item), value);
        };
        const QString givenNames = u"伟|芳|娜|敏|静|强|磊|军|洋|勇|艳|杰|娟|涛|明|超|秀|霞|平|刚|堃|喆"_s;
        const QString workshop = u"第%1车间"_s.arg(1 + below(40));
        const QDate born = QDate(1962, 1, 1).addDays(below(14000));
        const QDate hired = born.addDays(6600 + below(2000));

        set(u"员工编号", u"%1"_s.arg(row + 1, 6, 10, QChar(u'0')));
        QString name = oneOf(u"王|李|张|刘|陈|杨|黄|赵|吴|周|徐|孙|马|朱|胡|郭|何|高|林|罗"_s);
        name += oneOf(givenNames);
        set(u"姓名", name + oneOf(givenNames + u"||||||"_s));
        set(u"性别", oneOf(u"男|女"_s));
        set(u"民族", oneOf(u"汉族|汉族|汉族|汉族|回族|满族|壮族"_s));
        set(u"员工类别", oneOf(u"在职|在职|在职|退休|离职"_s));
        set(u"政治面貌", oneOf(u"中国共产党|中国共青团||"_s));
        set(u"籍贯", u"某省第%1县"_s.arg(below(2000)));
        set(u"学历", oneOf(u"高中|专科|本科|本科|硕士研究生"_s));
        set(u"身份证号码", u"410122%1%2"_s.arg(born.toString(u"yyyyMMdd")).arg(1000 + below(9000)));
        set(u"手机号码", oneOf(u"139|138|133|155|170"_s) + QString::number(10'000'000 + row));
        set(u"联系电话", u"0000-%1"_s.arg(1'000'000 + row));
        set(u"职务", oneOf(u"科员|班长|科长|主任||"_s));
        set(u"工作单位", workshop);
        set(u"单位地址", u"厂区"_s + workshop);
        set(u"工作岗位", oneOf(u"车工|钳工|质检|库管|会计"_s));
        set(u"主要特长", oneOf(u"书法|篮球|驾驶|"_s));
        set(u"家庭驻地", u"新村%1号楼"_s.arg(below(300)));
        set(u"邮箱", u"e%1@example.com"_s.arg(row + 1));
        set(u"个人简历", u"%1年参加工作。\r\n"_s.arg(hired.year()) +
                             u"在%1工作，历年考核合格。"_s.arg(workshop).repeated(1 + below(6)));
        set(u"家庭成员及主要社会关系", oneOf(u"配偶、子女各一人。|"_s));
        table.setDate(row, table.columnIndex(u"出生年月"), born);
        table.setDate(row, table.columnIndex(u"工作时间"), hired);
        table.setDate(row, table.columnIndex(u"任职时间"), hired.addDays(700));
    }
    return table;
}

} // namespace

const dbf::Table& generatedEmployees(int count)
{
    static std::map<int, dbf::Table> generated;
    if (!generated.contains(count))
        generated[count] = generate(count);
    return generated[count];
}

StaffFolder::StaffFolder(qint64 count)
{
    namespace tables = store::tables;
    store::prepareDataFolder(store);
    store::Transaction transaction(store);
    const dbf::Table& employees = transaction.put(tables::qirnxszk, generatedEmployees(int(count)));
    for (const store::TableId& id : {tables::qirn_llzk, tables::qirnrsdl, tables::qirnsqcd})
        transaction.put(id, dbf::Table(store::withMissing(store.table(id).columns(), employees.columns())));
    transaction.commit();
}

QStringList StaffFolder::employeeFiles() const
{
    return {store.path(store::tables::qirnxszk.tableFile()), store.path(store::tables::qirnxszk.memoFile())};
}

double StaffFolder::employeeMebibytes() const
{
    qint64 bytes = 0;
    for (const QString& file : employeeFiles())
        bytes += QFileInfo(file).size();
    return double(bytes) / mebibyte;
}

void StaffFolder::addPhotos(QSize pixels)
{
    QImage photo(pixels, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QBuffer jpeg;
    photo.save(&jpeg, "JPG");
    const Bytes content = jpeg.data().toStdString();

    const QString photos = store.path(store::photoFolder);
    files.ensureFolder(photos);
    const dbf::Table employees = store.employees();
    for (int row = 0; row < employees.rowCount(); ++row) {
        files.write(u"%1/%2.jpg"_s.arg(photos, store::EmployeeKey(employees, row).photoKey()),
                    std::array{BytesView(content)});
    }
    store.photos().zhpshouji();
}

void bothSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(fewer)->Arg(more)->UseRealTime();
}

} // namespace tolvenar::bench
