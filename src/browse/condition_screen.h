#pragma once

#include "browse/browse_frame.h"

namespace tolvenar::browse {

/// Browsing by up to five conditions.
class ConditionScreen : public BrowseFrame {
public:
    explicit ConditionScreen(const ui::Context& context);

private:
    void showIncomplete();
    void restart();
};

} // namespace tolvenar::browse
