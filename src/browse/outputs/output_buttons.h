#pragma once

#include "ui/panel.h"

namespace tolvenar::browse {

class BrowseFrame;

/// Gives a browse screen its outputs: five buttons on its toolbar, the two panels that they open, and the
/// memo viewer. The screens differ in how they ask about the table print.
void addOutputs(const ui::Context& context, BrowseFrame& frame, QStringView tablePrintQuestion);

} // namespace tolvenar::browse
