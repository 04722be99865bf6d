#pragma once

#include "store/settings.h"

#include <QStatusBar>

#include <array>

class QLabel;

namespace tolvenar::app {

/// Four pairs of label and value from the unit's data, then the rotating text. The nine panels are
/// named "panel1" to "panel9".
class StatusBar : public QStatusBar {
public:
    StatusBar();

    /// A blank value leaves its pair as it was.
    void showUnit(const store::UnitData& unit);
    void showRotatingText(const QString& text);

private:
    std::array<QLabel*, 9> panels_{};
};

} // namespace tolvenar::app
