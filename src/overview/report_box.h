#pragma once

#include "ui/boxes.h"

namespace tolvenar::overview {

/// Shows the report, read-only.
///
/// Qt lays a paragraph out as a whole, and with a large staff one list of names runs to hundreds of
/// thousands of characters. Such a paragraph is therefore shown in pieces, which a copy joins again.
class ReportBox : public ui::MemoBox {
public:
    explicit ReportBox(const char* name);

    const QString& report() const { return report_; }
    /// The same text again changes nothing, not even the place to which the clerk has scrolled.
    void setReport(const QString& report);
    void setFontSize(int points);

    QSize sizeHint() const override;

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString report_;
    QList<qsizetype> addedBreaks_; ///< their positions in the text shown, ascending
};

} // namespace tolvenar::overview
