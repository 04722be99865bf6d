/*
 * Builds the opening screen, with tiles for the two kinds and, beside them, the settings, which
 * stay hidden until their tile is pressed. The kind tiles only emit kindChosen and leave the rest
 * to the listener. The settings tile loads all four pages and then shows them, and the tiles
 * change from a row to a column to make room.
 */
#include "docreg/start_panel.h"

#include "docreg/archive_page.h"
#include "docreg/basic_data_page.h"
#include "docreg/phrases_page.h"
#include "ui/icons.h"

namespace tolvenar::docreg {

using namespace ui;

// The pages must exist before makeSettings puts them into its tabs. Members are initialised in the
// order of their declaration, so settings_ has to stay declared after the four pages, whatever the
// order written here.
StartPanel::StartPanel(const Context& context)
    : Panel(context), basicData_(new BasicDataPage(context)),
      incomingPhrases_(new PhrasesPage(context, Kind::Incoming)),
      outgoingPhrases_(new PhrasesPage(context, Kind::Outgoing)), archives_(new ArchivePage(context)),
      settings_(makeSettings())
{
    setBody(Row{grow(makeChooser()), grow(settings_, 3)});
    layout()->setSpacing(screenMargin);
    // Starts with the settings hidden and the tiles in a row. The pages are not loaded here but at
    // each opening.
    showSettings(false);
}

QWidget* StartPanel::makeChooser()
{
    // The type of `step` is left open, so that a tile can take a lambda as well as a member
    // function such as openSettings.
    const auto addTile = [this](QStringView text, const char* picture, QStringView toolTip, const char* name,
                                auto step) {
        QToolButton* tile = styled(toolButton(picture, toolTip, name, step), Look::Tile);
        tile->setText(text.toString());
        tile->setIcon(icon(picture, colors::accent));
        tile->setIconSize({56, 56});
        tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tiles_->addWidget(tile);
    };
    addTile(u"来  文", "inbox", u"来文模块", "incoming", [this] { emit kindChosen(Kind::Incoming); });
    addTile(u"发  文", "outbox", u"发文模块", "outgoing", [this] { emit kindChosen(Kind::Outgoing); });
    addTile(u"设置", "sliders", u"包括设置基本资料、录入初始资料、对系统资料进行归档整理", "settings",
            &StartPanel::openSettings);
    tiles_->setSpacing(screenMargin);

    QWidget* chooser = card(Column{
        stretch,
        aligned(styled(label(u"Morvessa"), Look::Figure), Qt::AlignHCenter),
        aligned(styled(label(u"文件收发管理"), Look::Note), Qt::AlignHCenter),
        gap(screenMargin),
        Row{stretch, grow(tiles_, 5), stretch},
        stretch,
    });
    chooser->setObjectName("Cont_dlmk1");
    return chooser;
}

QWidget* StartPanel::makeSettings()
{
    // Closing only hides the settings and does not save. What was typed stays in the pages until
    // the next opening loads them again.
    QPushButton* close =
        withToolTip(button(u"×", "closeSettings", [this] { showSettings(false); }), u"退出本模块");
    QWidget* settings = group(Column{
        Row{heading(u"设    置"), stretch, styled(close, Look::Compact)},
        grow(pages("pages",
                   {
                       {u"基本资料", basicData_},
                       {u"拟办意见初始内容",
                        pages("phrasePages", {{u"来文", incomingPhrases_}, {u"发文", outgoingPhrases_}})},
                       {u"系统资料归档整理", archives_},
                   })),
    });
    settings->setObjectName("Cont_shezhi1");
    return settings;
}

void StartPanel::openSettings()
{
    // Loading again would drop what is being typed.
    if (settings_->isVisible())
        return;
    // All pages are loaded before the settings appear. If one of them throws, the settings stay
    // hidden and the next press of the tile tries again.
    basicData_->load();
    incomingPhrases_->load();
    outgoingPhrases_->load();
    archives_->load();
    showSettings(true);
}

void StartPanel::showSettings(bool shown)
{
    settings_->setVisible(shown);
    tiles_->setDirection(shown ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

} // namespace tolvenar::docreg
