#include "app/start_up.h"

#include "app/instance_lock.h"
#include "app/main_window.h"
#include "app/media.h"
#include "app/program_folder.h"
#include "core/errors.h"
#include "core/gbk.h"
#include "exchange/import_template.h"
#include "store/installation.h"
#include "store/transaction.h"
#include "ui/dialog_desk.h"
#include "ui/icons.h"
#include "ui/keys.h"

#include <QApplication>
#include <QFontMetrics>
#include <QThreadPool>

#include <cstdio>

namespace tolvenar::app {

void prepareProgramFolder(store::Store& store, const std::function<void()>& aboutToRebuild)
{
    store::Transaction transaction(store);
    store::prepareDataFolder(transaction, aboutToRebuild);
    exchange::layDownImportTemplate(transaction);
    layDownMedia(transaction);
    transaction.commit();
}

namespace {

int run(ui::DialogDesk& desk, const QString& folder)
{
    if (!gbk::isAvailable())
        throw Refusal(u"本机的Qt缺少GBK编码支持，系统无法运行！"_s);
    const InstanceLock lock(folder);

    // Qt lists the system's fonts on first use, which takes as long as reading the tables.
    QThreadPool::globalInstance()->start([font = QApplication::font()] { QFontMetrics(font).height(); });

    FileSystem files;
    const Clock clock;
    store::Store store(folder, files, clock);
    prepareProgramFolder(store, [&desk = static_cast<ui::Desk&>(desk)] {
        desk.flash(u"正在整理员工资料数据库，请等待一会儿........"_s);
    });

    MainWindow qirnzcd(store, desk);
    desk.setWindow(&qirnzcd);
    qirnzcd.open();
    const int exitCode = QApplication::exec();
    qirnzcd.release();
    return exitCode;
}

} // namespace

int qirn_main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    // Qt has taken its own options out of the arguments by now.
    const std::optional<QString> folder = programFolder(QApplication::arguments().mid(1));
    if (!folder) {
        std::fputs(qPrintable(QString::fromUtf16(programUsage) + u'\n'), stderr);
        return usageExitCode;
    }
    QApplication::setApplicationName(u"Tolvenar"_s);
    // A notice may be the only window during start-up; the program ends through Desk::quit() alone.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::installTheme();
    ui::installKeys();
    QApplication::setWindowIcon(ui::icon("tolvenar"));

    ui::DialogDesk desk;
    int exitCode = EXIT_FAILURE;
    ui::attempt(desk, [&] { exitCode = run(desk, *folder); });
    return exitCode;
}

} // namespace tolvenar::app
