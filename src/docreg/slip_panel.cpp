/*
 * Builds the widget of a slip from its form, then passes each operation on to the fields, which do
 * the showing, reading and clearing themselves. New defaults go into a single waiting slot. They
 * reach the fields at once while the slip holds no document, and otherwise when the next document
 * is displayed, a registration starts or the slip is cleared. The flag holdsDocument_ decides
 * between the two.
 */
#include "docreg/slip_panel.h"

#include "ui/controls.h"
#include "ui/layouts.h"

namespace tolvenar::docreg {

using namespace ui;

namespace {

/// The rules are the frame's own colour, showing between the cells.
QFrame* ruledFrame(const SlipForm& form)
{
    auto* frame = styled(new QFrame, Look::Ruled);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(1);
    for (const SlipCell& cell : form.cells) {
        QLabel* caption = styled(label(cell.caption), Look::RuledCaption);
        caption->setAlignment(Qt::AlignCenter);
        grid->addWidget(caption, cell.row, cell.column, cell.rows, 1);
        // Adding a field to the grid makes the frame its parent, so from here Qt deletes it and
        // the panel's own pointers are mere references.
        if (cell.field)
            grid->addWidget(styled(cell.field, Look::RuledCell), cell.row, cell.column + 1, cell.rows,
                            cell.span);
    }
    for (int row = 0; const int share : form.rowShares)
        grid->setRowStretch(row++, share);
    for (int column = 0; const int share : form.columnShares)
        grid->setColumnStretch(column++, share);
    return frame;
}

} // namespace

SlipPanel::SlipPanel(Kind kind) : kind_(kind), title_(styled(label({}, "Label_bt1"), Look::RuledTitle))
{
    const SlipForm form = makeSlipForm(kind);
    setObjectName(form.name);
    setLook(this, Look::Card);
    title_->setAlignment(Qt::AlignCenter);
    title_->setWordWrap(true);
    fill(this, Column{title_, grow(ruledFrame(form))}, cardMargin);

    for (const SlipCell& cell : form.cells) {
        if (!cell.field)
            continue;
        // The map has one entry for a column. A second cell for the same column would replace the
        // first, which would then no longer be displayed or read.
        fields_[cell.field->column()] = cell.field;
        if (cell.carry == SlipCell::Emptied)
            notCarried_.push_back(cell.field);
    }
    // The lookup throws if the form has no such cell, so renaming a column in the form must be
    // matched here.
    setFocusProxy(fields_.at(kind == Kind::Incoming ? describe(kind).keyColumn : u"签发"_s));
}

void SlipPanel::display(const Document& document)
{
    // Waiting defaults go in before the document, or they would overwrite its values.
    applyWaitingDefaults();
    holdsDocument_ = true;
    for (const auto& [column, field] : fields_)
        field->display(document);
}

Document SlipPanel::read() const
{
    Document document{kind_};
    for (const auto& [column, field] : fields_)
        field->read(document);
    return document;
}

void SlipPanel::setEditable(bool editable)
{
    for (const auto& [column, field] : fields_)
        field->setEditable(editable);
}

void SlipPanel::takeDefaults(const SlipDefaults& defaults)
{
    title_->setText(defaults.basic.mrvs_dwmcqjbl1 + describe(kind_).slipName);
    // A newer set replaces one that is still waiting, so only the latest is ever applied. The
    // title belongs to no document and changes at once.
    waitingDefaults_ = defaults;
    if (!holdsDocument_)
        applyWaitingDefaults();
}

void SlipPanel::clear()
{
    applyWaitingDefaults();
    holdsDocument_ = false;
    for (const auto& [column, field] : fields_)
        field->clear();
}

void SlipPanel::startRegistration(const dbf::Table& stored)
{
    applyWaitingDefaults();
    holdsDocument_ = true;
    clearForNextDocument();
    for (const auto& [column, field] : fields_)
        field->startRegistration(stored);
}

void SlipPanel::goOnAfter(const Document& document)
{
    // The flag stays as it is, so defaults that arrive during a run of registrations keep waiting.
    clearForNextDocument();
    for (const auto& [column, field] : fields_)
        field->goOnAfter(document);
}

void SlipPanel::abandonDocument()
{
    holdsDocument_ = false;
    clearForNextDocument();
}

void SlipPanel::setKey(const QString& key)
{
    const QString& column = describe(kind_).keyColumn;
    // Only the key's field is given this one-column document, so the other fields keep what they
    // hold.
    fields_.at(column)->display({kind_, {{column, key}}});
}

void SlipPanel::focusField(const QString& column)
{
    fields_.at(column)->setFocus();
}

void SlipPanel::applyWaitingDefaults()
{
    // The slot is emptied as it is read, so one set of defaults is applied once and cannot later
    // wipe what the clerk has typed.
    if (const std::optional<SlipDefaults> defaults = std::exchange(waitingDefaults_, {})) {
        for (const auto& [column, field] : fields_)
            field->takeDefaults(*defaults);
    }
}

void SlipPanel::clearForNextDocument()
{
    for (SlipField* field : notCarried_)
        field->clear();
}

} // namespace tolvenar::docreg
