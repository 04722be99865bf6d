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
    shownSince_ = posting.since;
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
    // A date shown as it was stored is kept, also one of a year that may not be typed.
    if (since_->value() == dateText(shownSince_))
        return {shownSince_, post_->value(), trimmed(notes_->value())};
    try {
        return {requireTypedDate(since_->value(), u"调岗日期"), post_->value(), trimmed(notes_->value())};
    } catch (const Refusal&) {
        since_->revisit();
        throw;
    }
}

} // namespace tolvenar::transfer
