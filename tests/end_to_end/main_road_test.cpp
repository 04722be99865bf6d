#include "support/printouts.h"
#include "support/readers.h"
#include "support/running_program.h"
#include "support/store_fixture.h"
#include "support/workbooks.h"

#include <QImage>

namespace tolvenar::test {
namespace {

using testing::ElementsAre;

const QString name = u"欧阳晓明"_s;
const QString colleague = u"李娜"_s;
const QString password = u"Dang-an7"_s;

const QString gentle = u"^温馨提示：$"_s;
const QString sincere = u"^真情提示：$"_s;
const QString fileWritten = u"^提示：$"_s;

/// A clerk without a mouse, at the real program. Keys are counted from where a screen puts the focus,
/// so a step that goes astray here is often a changed tab order.
class MainRoad : public StoreTest {
protected:
    void start()
    {
        QDir().mkpath(root());
        program_.emplace(display_, root(), home);
        mainWindow_ = display_.waitForWindow(u"^Tolvenar（V3.1）$"_s);
    }

    void press(QStringView keys) { display_.press(mainWindow_, keys.toString()); }
    void type(const QString& text) { display_.type(mainWindow_, text); }
    /// Right after a dialog, without giving the main window the focus.
    void goOn(QStringView keys) { display_.goOnPressing(mainWindow_, keys.toString()); }

    /// Waits for a dialog, and closes it with Enter.
    void accept(const QString& title, const QString& entry = {})
    {
        const QString dialog = display_.waitForWindow(title);
        if (!entry.isEmpty())
            display_.type(dialog, entry);
        display_.press(dialog, u"Return"_s);
        display_.waitUntilGone(dialog);
    }

    /// Both count from 0.
    void chooseFromMenuBar(int pad, int entry)
    {
        press(u"alt Right*%1 Down"_s.arg(pad));
        const QString menu = display_.waitForMenu(mainWindow_);
        press(u"Down*%1 Return"_s.arg(entry));
        display_.waitUntilGone(menu);
    }

    void addPresetItems()
    {
        chooseFromMenuBar(2, 0);
        press(u"shift+Tab*3 space"); // 默认
        accept(gentle);
        press(u"Tab*2 Return"); // 确定
        accept(sincere);
        accept(gentle);
        press(u"ctrl+w");
    }

    void addTwoEmployees()
    {
        chooseFromMenuBar(0, 0);
        press(u"shift+Tab Return"); // 增加, without a name
        accept(sincere);
        // From 增加, where the keys went on after the refusal, to the proposed number.
        goOn(u"Tab Return");
        type(colleague);
        press(u"shift+Tab*2 Return"); // 增加
        accept(sincere);

        press(u"Return");
        type(name);
        press(u"Return Down");        // 男
        press(u"shift+Tab*5 Return"); // 查找并收集照片
        accept(u"^查找并收集照片$"_s, u"photo.jpg"_s);
        press(u"Return"); // the photo buttons have gone, and 增加 is next
        accept(sincere);
        goOn(u"ctrl+F4");
    }

    void browse() { chooseFromMenuBar(1, 0); }

    /// From the selection tree to the print button, and into the home folder.
    void printToPdf()
    {
        press(u"shift+Tab*5 Return");
        accept(sincere);
        const QString preview = display_.waitForWindow(u"^打印预览"_s);
        display_.press(preview, u"shift+Tab*2 Return"_s); // 存为PDF…
        accept(u"^打印到PDF文件$"_s);
        accept(fileWritten);
        display_.waitUntilGone(preview);
    }

    /// From the workbook button, and into the home folder.
    void exportWorkbook()
    {
        press(u"Return Return"); // 全部项目
        accept(gentle);
        accept(u"^文件目录选择：$"_s);
        accept(fileWritten);
    }

    void setPassword()
    {
        chooseFromMenuBar(3, 4);
        press(u"shift+Tab Right Tab*2 space"); // 登录设置, 需要
        type(password);
        press(u"Tab");
        type(password);
        press(u"Tab Return");
        accept(gentle);
        accept(gentle);
    }

    void logIn(const QString& attempt)
    {
        type(attempt);
        press(u"Return");
    }

    /// From the selection tree, and back to it.
    void searchByName(const QString& wanted)
    {
        press(u"Home Down*2 Right Down*2 Return"); // 按员工的姓名
        type(wanted);
        press(u"Return");
    }

    std::optional<int> leave()
    {
        press(u"alt Left Return"); // 退出
        return program_->waitForExit();
    }

    /// Takes the one file that matches out of the home folder, so that the next has the place to itself.
    QString take(const QString& pattern)
    {
        const QStringList found = QDir(home).entryList({pattern});
        if (found.size() != 1)
            throw Failure(u"%1 files match %2"_s.arg(found.size()).arg(pattern));
        const QString path = outside() + u'/' + found.first();
        QFile::remove(path);
        QFile::rename(home + u'/' + found.first(), path);
        return path;
    }

    const QString home = outside(u"home"_s);

private:
    const VirtualDisplay display_{name + colleague};
    std::optional<RunningProgram> program_;
    QString mainWindow_;
};

TEST_F(MainRoad, LeadsFromAnEmptyFolderToFindingAnEmployeeBehindAPassword)
{
    QImage photo(300, 400, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(home + u"/photo.jpg"_s));
    const QString employeeTable = root() + u"/datas/qirnxszk.dbf"_s;

    start();
    addPresetItems();
    const QStringList items = dbfread(employeeTable).first();
    ASSERT_EQ(items.size(), 25);
    EXPECT_EQ(items.last(), u"备注"_s);

    addTwoEmployees();
    const QList<QStringList> employees = dbfread(employeeTable);
    ASSERT_EQ(employees.size(), 3);
    ASSERT_THAT(employees[1].first(3), ElementsAre(u"000001"_s, colleague, u""_s));
    ASSERT_THAT(employees[2].first(3), ElementsAre(u"000002"_s, name, u"男"_s));
    EXPECT_EQ(readFile(root() + u"/zhaopian/欧阳晓明_000002.jpg"_s), readFile(home + u"/photo.jpg"_s));

    browse();
    printToPdf();
    EXPECT_THAT(readPdf(take(u"*.pdf"_s)).pages,
                ElementsAre(HasText(u"000001姓名李娜"_s), HasText(u"000002姓名欧阳晓明性别男"_s)));

    press(u"Tab");
    exportWorkbook();
    const Xlsx workbook = readXlsx(take(u"*.xlsx"_s));
    EXPECT_EQ(workbook.at("W3"), u"家庭成员及主要社会关系"_s);
    EXPECT_EQ(workbook.rows.value(3), employees[1]);
    EXPECT_EQ(workbook.rows.value(4), employees[2]);

    setPassword();
    ASSERT_EQ(leave(), EXIT_SUCCESS);
    for (const auto& [path, content] : imageOf(root()))
        EXPECT_EQ(content.find(password.toStdString()), Bytes::npos) << path;

    start();
    logIn(password.toLower());
    accept(sincere);
    logIn(password);
    browse();
    searchByName(name);
    printToPdf();
    const Pdf found = readPdf(take(u"*.pdf"_s));
    EXPECT_THAT(found.pages, ElementsAre(HasText(u"000002姓名欧阳晓明"_s)));
    EXPECT_EQ(found.photos.size(), 1);

    ASSERT_EQ(leave(), EXIT_SUCCESS);
    EXPECT_EQ(dbfread(employeeTable), employees);
}

} // namespace
} // namespace tolvenar::test
