/*
 * Builds a caption and one read-only box per column once, then refills them for each employee
 * shown. The constructor stores a setter for each box in column order and showEmployee() calls
 * them by column index, so the table passed there must not have more columns than the constructor
 * was given.
 */
#include "browse/slideshow_details.h"

#include "store/items.h"
#include "ui/boxes.h"
#include "ui/controls.h"
#include "ui/scrolling.h"

namespace tolvenar::browse {

using namespace ui;

SlideshowDetails::SlideshowDetails(const dbf::Columns& columns)
    : caption_(section(u"详细信息资料", "caption"))
{
    const QFont font(u"宋体"_s, 10);
    std::vector<Field> fields;
    const auto add = [&](const dbf::Column& column, auto* box) {
        QLabel* name = new Caption(column.name + u"："_s);
        name->setFont(font);
        box->setFont(font);
        box->setReadOnly(true);
        // Tab passes over the boxes, while a click still gives focus.
        box->setFocusPolicy(Qt::ClickFocus);
        box->setMinimumSize(160, box->sizeHint().height());
        fields.push_back({name, box});
        // The two kinds of box differ in type, so each is kept behind a setter that takes a
        // string.
        setters_.emplace_back([box](const QString& value) { box->setValue(value); });
    };
    for (const dbf::Column& column : columns) {
        // One field is added per round, so the names run from WBNR1 upwards.
        const QByteArray name = "WBNR" + QByteArray::number(qsizetype(fields.size()) + 1);
        if (store::kindOf(column) == store::ItemKind::Memo)
            add(column, new MemoBox(name));
        else
            add(column, TextBox::readOnly(name));
    }

    setObjectName("details");
    setLook(this, Look::Card);
    fill(this, Column{caption_, grow(scrolling(Column{Form(2, fields), stretch}))}, cardMargin);
}

void SlideshowDetails::showEmployee(const dbf::Table& employees, int row)
{
    caption_->setText(u"【%1】的详细信息资料"_s.arg(employees.text(row, store::NameColumn)));
    for (int column = 0; column < employees.columnCount(); ++column)
        setters_[column](employees.text(row, column));
}

} // namespace tolvenar::browse
