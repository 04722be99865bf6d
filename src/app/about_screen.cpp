/*
 * Builds a screen of three tabs under a header with the emblem, the version and the maker, each
 * tab filled by its own page function. The texts are fixed, except for the operating notes, which
 * come from a Qt resource. The template page also shows a picture, which is read from the store.
 */
#include "app/about_screen.h"

#include "app/version.h"
#include "ui/boxes.h"
#include "ui/photo_view.h"

namespace tolvenar::app {

using namespace ui;

namespace {

// Turns the texts into wrapped labels, each followed by half the usual spacing, the last one
// included.
Item statements(std::initializer_list<QStringView> texts)
{
    std::vector<Item> items;
    for (const QStringView text : texts) {
        QLabel* statement = label(text);
        // Without wrapping, the longest sentence would set the width of the page.
        statement->setWordWrap(true);
        items.insert(items.end(), {statement, gap(spacing / 2)});
    }
    return Column(items);
}

Item purposePage()
{
    return Column{
        statements({
            u"1、本系统是管理企业员工和各类人员必备的档案管理系统。",
            u"2、本系统具有界面简洁、设计合理、操作简单、核算准确、浏览方便等特点。",
            u"3、本系统设立了全面的输出系统，即可以进行打印、也可以形成编辑用文件。",
            u"4、本系统的浏览支持模糊浏览，在浏览时只要输入您要浏览的部分内容，系统就可以浏览到相应的内容。",
            u"5、本系统即可以作为单位人事档案管理使用，而且可以用来管理企业家、教师、学生等各类人员的档案资料。",
            u"6、本系统在编辑有关资料时，可以使用复制、剪贴、粘贴、选择等命令，为快速编辑有关资料提供了方便。",
        }),
        stretch,
    };
}

Item notesPage()
{
    auto* notes = new MemoBox("operatingNotes");
    notes->setReadOnly(true);
    // The last character of the resource is dropped, so the text must end in one that may go, and
    // chopped(1) needs at least one character to be there.
    notes->setValue(QString::fromStdString(readFile(u":/app/operating-notes.txt"_s)).chopped(1));
    return notes;
}

Item templatePage(const QString& picturePath)
{
    auto* picture = new PhotoView("templatePicture", {600, 190});
    picture->setPicture(picturePath);
    return Column{
        aligned(picture, Qt::AlignCenter),
        gap(spacing),
        statements({
            u"1、导入模版“Excel导入模版.xls”在程序文件夹中，是Excel 2000及以前版本格式的工作簿。【从Excel文件导入】读取的就是这种格式，较新版本的工作簿可以另存为这种格式。",
            u"2、使用时请打开模版，删除其中的示例行，复制要导入的资料，用“选择性粘贴”只粘贴数值，然后保存。这时电子表格程序会提出上图所示的问题。",
            u"3、请回答“否”，工作簿将保持原有的格式，随后就可以导入本系统。",
        }),
        stretch,
    };
}

} // namespace

AboutScreen::AboutScreen(const Context& context) : Screen(context, "guanyubxt", u"关于...")
{
    QTabWidget* frame =
        pages("pages", {
                           {u"关于本系统", purposePage()},
                           {u"主要操作说明", notesPage()},
                           {u"Excel模版使用说明", templatePage(store().path(store::media::excelQuestion))},
                       });
    // Tabs count from zero, so the operating notes are in front when the screen opens.
    frame->setCurrentIndex(1);
    setBody(Column{
        Row{emblem(48), Column{heading(u"关于本系统"), u"版本号：《Tolvenar》V3.1"}, stretch,
            Column{aligned(styled(label(maker), Look::Note), Qt::AlignRight),
                   aligned(styled(label(versionMonth), Look::Note), Qt::AlignRight)}},
        grow(frame),
    });
    setPreferredSize(900, 560);
}

} // namespace tolvenar::app
