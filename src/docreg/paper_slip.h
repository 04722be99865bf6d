#pragma once

#include "docreg/document.h"
#include "docreg/register_settings.h"
#include "docreg/sign_off.h"

namespace tolvenar::docreg {

/// A document as the workbook and the print show it.
class PaperSlip {
public:
    PaperSlip(Document document, const BasicData& settings);

    Kind kind() const { return document_.kind; }
    const QString& title() const { return title_; }
    /// Of the workbook, without its extension.
    QString fileName() const;

    /// A date reads "2026年1月5日", an empty one stays blank, and the number of copies reads "3份".
    QString value(QStringView column) const;
    /// With the blank rows that the screen offers.
    const Readers& readers() const { return readers_; }

private:
    Document document_;
    QString title_;
    Readers readers_;
};

} // namespace tolvenar::docreg
