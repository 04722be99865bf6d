/*
 * Maps screen names to the functions that open them, for the menus and the tips panel.
 * openScreen() looks the name up, asks canOpenScreen(), and runs the opener only when the
 * workspace has no such screen to bring forward. All of this runs inside ui::attempt() with the
 * context's desk.
 */
#include "app/screens.h"

#include "app/about_screen.h"
#include "app/contact_screen.h"
#include "app/settings_screen.h"
#include "browse/browse_screen.h"
#include "browse/condition_screen.h"
#include "browse/slideshow_screen.h"
#include "contest/contest_screen.h"
#include "core/errors.h"
#include "docreg/register_screen.h"
#include "exchange/backup_screen.h"
#include "exchange/excel_import_screen.h"
#include "exchange/export_screen.h"
#include "exchange/import_screen.h"
#include "items/add_items_screen.h"
#include "items/change_items_screen.h"
#include "items/tidy_screen.h"
#include "overview/region_screen.h"
#include "records/add_screen.h"
#include "records/delete_screen.h"
#include "records/duplicate_screen.h"
#include "records/item_editor_screen.h"
#include "records/modify_screen.h"
#include "store/settings.h"
#include "transfer/transfer_screen.h"
#include "ui/workspace.h"

namespace tolvenar::app {
namespace {

using Opener = void (*)(const ui::Context&);

template <typename ScreenType>
void open(const ui::Context& context)
{
    context.workspace.open<ScreenType>();
}

// A key has to equal the name that the screen gives its base class, as SettingsScreen does with
// gxhshezhi, because openScreen() passes the key to bringForward().
const QHash<QString, Opener> openers{
    {u"ygxmzdxz"_s, open<items::AddItemsScreen>},
    {u"ygzdxmxc"_s, open<items::ChangeItemsScreen>},
    {u"ygsjkzlcx"_s, open<items::TidyScreen>},
    {u"zhuijiaxs"_s, open<records::AddScreen>},
    {u"xiugaixs"_s, open<records::ModifyScreen>},
    {u"shanquxs"_s, open<records::DeleteScreen>},
    {u"cfzlglxt"_s, open<records::DuplicateScreen>},
    {u"ygfxmbj"_s, open<records::ItemEditorScreen>},
    {u"xianshixs"_s, open<browse::BrowseScreen>},
    {u"xsdtjxs"_s, open<browse::ConditionScreen>},
    {u"huandpll"_s, open<browse::SlideshowScreen>},
    {u"yglgjilu"_s, open<transfer::TransferScreen>},
    {u"drexcwj"_s, exchange::drexcwj},
    {u"daoruwj"_s, open<exchange::ImportScreen>},
    {u"daochuwj"_s, open<exchange::ExportScreen>},
    {u"qirnsjbc"_s, open<exchange::BackupScreen>},
    {u"sfzgsdcx"_s, open<overview::RegionScreen>},
    {u"Morvane"_s, open<docreg::RegisterScreen>},
    {u"竞赛记分"_s, open<contest::ContestScreen>},
    {u"gxhshezhi"_s, open<SettingsScreen>},
    {u"guanyubxt"_s, open<AboutScreen>},
    {u"lianxiwm"_s, open<ContactScreen>},
};

} // namespace

void openScreen(const ui::Context& context, const QString& name)
{
    ui::attempt(context.desk, [&] {
        // value() returns a null pointer for a name that is not in the table.
        const Opener opener = openers.value(name);
        if (!opener)
            throw Failure(u"no screen named %1"_s.arg(name));
        // A menu asks canOpenScreen() only as it opens, and the tips panel does not ask at all, so
        // the check is made again here. A screen that fails it is passed over without a message.
        if (canOpenScreen(context, name) && !context.workspace.bringForward(name))
            opener(context);
    });
}

bool canOpenScreen(const ui::Context& context, const QString& name)
{
    // Only yglgjilu depends on a setting; for any other name the expression ends before the
    // settings are read.
    return name != u"yglgjilu" || store::Settings(context.store).sfylg_jlbl1();
}

} // namespace tolvenar::app
