#pragma once

#include "dbf/table.h"

#include <QFrame>

class QLabel;

namespace tolvenar::browse {

/// The slideshow's detail window: every item of the employee on show, read-only.
class SlideshowDetails : public QFrame {
public:
    explicit SlideshowDetails(const dbf::Columns& columns);

    void showEmployee(const dbf::Table& employees, int row);

private:
    QLabel* caption_;
    std::vector<std::function<void(const QString&)>> setters_; ///< by column
};

} // namespace tolvenar::browse
