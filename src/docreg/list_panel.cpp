/*
 * Lists document titles and lets the clerk choose or step through them. A click and both buttons
 * lead to pick(), which selects the row and announces the document; the changed selection then
 * makes refresh() update the buttons and report the position.
 */
#include "docreg/list_panel.h"

#include "ui/controls.h"
#include "ui/layouts.h"

namespace tolvenar::docreg {

using namespace ui;

ListPanel::ListPanel()
    : caption_(section(u"文件列表", "listCaption")), list_(new ListView("List1", {QString()})),
      previous_(withToolTip(pushButton(u"上一件", "Cmd_s1"), u"上一件")),
      next_(withToolTip(pushButton(u"下一件", "Cmd_x1"), u"下一件"))
{
    setObjectName("Cont_lb1");
    setLook(this, Look::Card);
    fill(this, Column{caption_, grow(list_), Row{previous_, next_}}, cardMargin);

    connect(list_, &ListView::chosen, this, &ListPanel::pick);
    // Dereferencing is sound because refresh() enables each button only when a row is chosen and
    // has a neighbour on that side.
    connect(previous_, &QPushButton::clicked, this, [this] { pick(*list_->chosenRow() - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { pick(*list_->chosenRow() + 1); });
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListPanel::refresh);
}

void ListPanel::setKind(Kind kind)
{
    caption_->setText(u"【%1】文件列表"_s.arg(describe(kind).name));
}

void ListPanel::setDocuments(DocumentList documents)
{
    documents_ = std::move(documents);
    // The function keeps its own copy of the list, so titles can be decoded later, when a row
    // needs them.
    list_->setRows(documents_.size(),
                   [documents = documents_](int row, int) { return documents.title(row); });
    // Called directly, since the count can change without any change of selection.
    refresh();
}

void ListPanel::pick(int position)
{
    list_->setChosenRow(position);
    emit picked(documents_.entry(position));
}

void ListPanel::refresh()
{
    const std::optional<int> position = list_->chosenRow();
    previous_->setEnabled(position && *position > 0);
    next_->setEnabled(position && *position + 1 < documents_.size());
    emit countChanged(documents_.size(), position);
}

} // namespace tolvenar::docreg
