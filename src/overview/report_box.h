#pragma once

#include "ui/boxes.h"

namespace tolvenar::overview {

/// Shows the report, read-only: one paragraph a block, wrapped to the box, so that a line starts anew
/// only where a paragraph does.
///
/// Qt lays a paragraph out as a whole, when it first comes into view and after each change of width.
/// With ten thousand employees the longest one, a list of names, runs to some 40,000 characters and
/// takes some 40 ms.
class ReportBox : public ui::MemoBox {
public:
    explicit ReportBox(const char* name);

    const QString& report() const { return report_; }
    /// The same text again changes nothing, not even the place to which the clerk has scrolled.
    void setReport(const QString& report);
    void setFontSize(int points);

    QSize sizeHint() const override;

private:
    QString report_;
};

} // namespace tolvenar::overview
