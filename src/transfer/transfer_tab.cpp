#include "transfer/transfer_tab.h"

#include "core/dates.h"
#include "core/errors.h"
#include "ui/layouts.h"

namespace tolvenar::transfer {

using namespace ui;

TransferTab::TransferTab()
{
    fill(this,
         Form{
             {postLabel_, post_},
             {u"调岗日期：", Row{grow(since_), grow(daysOnPost_, 2)}},
             {aligned(u"在岗事项记录：", Qt::AlignTop), grow(notes_)},
         },
         cardMargin);
    setEditable(false);
}

void TransferTab::showPosting(const Posting& posting)
{
    post_->setValue(posting.post);
    since_->setValue(dateText(posting.since));
    notes_->setValue(posting.notes);
}

void TransferTab::setEditable(bool editable)
{
    post_->setReadOnly(!editable);
    since_->setReadOnly(!editable);
    notes_->setReadOnly(!editable);
    if (editable)
        post_->setFocus();
}

Posting TransferTab::posting()
{
    const QDate since = parseDate(since_->value());
    if (!since.isValid() && !since_->value().isEmpty()) {
        since_->revisit();
        throw Refusal(
            u"对不起，调岗日期【%1】不是有效的日期！\n请按“2014.10.08”的格式填写！"_s.arg(since_->value()));
    }
    return {since, post_->value(), trimmed(notes_->value())};
}

} // namespace tolvenar::transfer
