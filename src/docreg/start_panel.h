#pragma once

#include "docreg/kinds.h"
#include "ui/panel.h"

namespace tolvenar::docreg {

class ArchivePage;
class BasicDataPage;
class PhrasesPage;

/// What the register opens on: the choice of a kind, and the settings, which can be reached only from here.
class StartPanel : public ui::Panel {
    Q_OBJECT

public:
    explicit StartPanel(const ui::Context& context);

signals:
    void kindChosen(Kind kind);

private:
    QWidget* makeChooser();
    QWidget* makeSettings();
    void openSettings();
    void showSettings(bool shown);

    BasicDataPage* basicData_;
    PhrasesPage* incomingPhrases_;
    PhrasesPage* outgoingPhrases_;
    ArchivePage* archives_;
    QBoxLayout* tiles_ = new QBoxLayout(QBoxLayout::LeftToRight);
    QWidget* settings_;
};

} // namespace tolvenar::docreg
