/*
 * Lets the user keep lists of stock phrases, adding the one typed in the box and deleting the one
 * it names. list_ decides which list is read and changed; for outgoing documents two radio buttons
 * switch it, and both captions with it. The constructor wires the controls but reads nothing from
 * the store, so load() has to be called before entries appear. Adding and removing write to the
 * store first and then load the list again.
 */
#include "docreg/phrases_page.h"

#include "core/errors.h"

namespace tolvenar::docreg {

using namespace ui;

namespace {

struct Wording {
    QString listCaption;
    QString boxCaption;
    QString added;
    QString nothingToDelete;
    QString deleteQuestion;
    QString deleted;
};

// Both outgoing lists share one set of messages; switching between them replaces the two captions
// alone.
Wording wording(Kind kind)
{
    if (kind == Kind::Incoming) {
        return {u"【来文】已有的来文拟办意见"_s, u"拟办意见："_s,
                u"拟办意见添加完毕！"_s,         u"拟办意见没有内容，不需要删除！"_s,
                u"您确定要删除该拟办意见吗？"_s, u"拟办意见已经从系统中删除！"_s};
    }
    return {u"【发文】已有的部门意见"_s,     u"部门意见："_s,
            u"意见内容已添加完毕！"_s,       u"意见没有内容资料，不需要删除！"_s,
            u"您确定要删除该意见内容吗？"_s, u"意见内容已经从系统中删除！"_s};
}

} // namespace

PhrasesPage::PhrasesPage(const Context& context, Kind kind)
    : Panel(context), kind_(kind),
      list_(kind == Kind::Incoming ? PhraseList::Handling : PhraseList::Department)
{
    listCaption_->setText(wording(kind).listCaption);
    boxCaption_->setText(wording(kind).boxCaption);
    std::vector<Item> head{listCaption_, stretch};
    if (kind == Kind::Outgoing) {
        head.emplace_back(listOption(u"部门意见", "department", PhraseList::Department));
        head.emplace_back(listOption(u"核稿意见", "review", PhraseList::Review));
    }
    setBody(Column{
        Row(head),
        grow(entries_),
        Row{boxCaption_, grow(phrase_), styled(addButton_, Look::Primary),
            styled(deleteButton_, Look::Danger)},
    });

    addButton_->setEnabled(false);
    deleteButton_->setEnabled(false);
    // textEdited comes from typing, not from text set by code, so picking an entry does not enable
    // the add button.
    on(phrase_, &QLineEdit::textEdited, [this] { addButton_->setEnabled(!phrase_->value().isEmpty()); });
    on(entries_, &ListView::chosen, [this](int row) {
        phrase_->setValue(entries_->text(row));
        deleteButton_->setEnabled(true);
    });
}

QRadioButton* PhrasesPage::listOption(QStringView opinion, const char* name, PhraseList list)
{
    QRadioButton* option = radioButton(opinion, name);
    option->setChecked(list == list_);
    // setChecked() does not emit clicked, so checking the initial option triggers no load.
    on(option, &QRadioButton::clicked, [this, opinion, list] {
        list_ = list;
        listCaption_->setText(u"已有的%1"_s.arg(opinion));
        boxCaption_->setText(u"%1："_s.arg(opinion));
        load();
    });
    return option;
}

void PhrasesPage::load()
{
    entries_->setEntries(phrases(store(), list_));
}

void PhrasesPage::add()
{
    if (phrase_->value().isEmpty())
        return;
    addPhrase(store(), list_, phrase_->value());
    load();
    phrase_->clear();
    phrase_->setFocus();
    addButton_->setEnabled(false);
    desk().inform(Title::Gentle, wording(kind_).added);
}

void PhrasesPage::remove()
{
    // The delete button stays enabled when a picked phrase is erased by hand, so an empty box can
    // get this far.
    if (phrase_->value().isEmpty())
        throw Refusal(wording(kind_).nothingToDelete);
    if (!desk().confirmLoss(Title::Special, wording(kind_).deleteQuestion))
        return;
    deletePhrase(store(), list_, phrase_->value());
    load();
    phrase_->clear();
    deleteButton_->setEnabled(false);
    desk().inform(Title::Gentle, wording(kind_).deleted);
}

} // namespace tolvenar::docreg
