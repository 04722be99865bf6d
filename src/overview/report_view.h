#pragma once

#include "overview/report.h"
#include "ui/panel.h"

namespace tolvenar::overview {

class ReportBox;

/// The report under its date, with the font size, the print and the text export: what the viewer and
/// the main window's panel have in common.
class ReportView : public ui::Panel {
public:
    struct Options {
        int fontSize;
        QStringView printTip;
        QStringView exportTip;
        bool isLive = false; ///< whether a print or an export first brings the report up to date
    };

    ReportView(const ui::Context& context, const Options& options);

    /// Brings the report up to date. That costs next to nothing while its sources are unchanged.
    void refresh();

private:
    bool confirmOutput(const QString& question);
    void printReport();
    void exportText();

    bool isLive_;
    QLabel* date_;
    ReportBox* box_;
    ReportSources sources_;
};

} // namespace tolvenar::overview
