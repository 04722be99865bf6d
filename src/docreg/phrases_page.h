#pragma once

#include "docreg/kinds.h"
#include "docreg/register_settings.h"
#include "ui/boxes.h"
#include "ui/list_view.h"
#include "ui/panel.h"

namespace tolvenar::docreg {

/// The stock phrases of one kind: one list for incoming documents, a choice of two for outgoing ones.
class PhrasesPage : public ui::Panel {
public:
    PhrasesPage(const ui::Context& context, Kind kind);

    void load();

private:
    QRadioButton* listOption(QStringView opinion, const char* name, PhraseList list);
    void add();
    void remove();

    Kind kind_;
    PhraseList list_;
    QLabel* listCaption_ = ui::section({}, "phrasesCaption");
    QLabel* boxCaption_ = ui::label({}, "phraseCaption");
    ui::ListView* entries_ = new ui::ListView("phrases", {QString()});
    ui::TextBox* phrase_ = new ui::TextBox("phrase", 200);
    QPushButton* addButton_ = button(u"添加", "addPhrase", &PhrasesPage::add);
    QPushButton* deleteButton_ = button(u"删除", "deletePhrase", &PhrasesPage::remove);
};

} // namespace tolvenar::docreg
