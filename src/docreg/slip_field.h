#pragma once

#include "docreg/document.h"
#include "docreg/register_settings.h"

#include <QWidget>

#include <map>

namespace tolvenar::docreg {

/// What a reset of the screen hands to the slips.
struct SlipDefaults {
    QDate today;
    BasicData basic;
    std::map<PhraseList, QStringList> phrases;
};

/// One cell of a slip, which edits one column. Its focus proxy is the box that the clerk types in.
class SlipField : public QWidget {
public:
    explicit SlipField(QStringView column) : column_(column.toString())
    {
        setAttribute(Qt::WA_StyledBackground);
    }

    const QString& column() const { return column_; }

    virtual void display(const Document& document) = 0;
    /// Throws a FieldRefusal for what cannot be stored.
    virtual void read(Document& document) const = 0;
    virtual void clear() = 0;
    virtual void setEditable(bool editable) = 0;

    virtual void takeDefaults(const SlipDefaults&) {}
    /// A registration starts, and may be offered what the live register holds.
    virtual void startRegistration(const dbf::Table&) {}
    /// The registration goes on after this document.
    virtual void goOnAfter(const Document&) {}

private:
    QString column_;
};

} // namespace tolvenar::docreg
