#pragma once

#include "ui/desk.h"

class QWidget;

/// The real desk's printing. Each is modal over `window`.
namespace tolvenar::ui {

/// Shows the pages, from where the clerk prints them or saves them as a PDF file.
void previewPrint(const print::Document& document, Desk& desk, QWidget* window);

/// Lets the clerk choose a printer, and prints; with none installed, to a PDF file. False when cancelled.
bool choosePrinterAndPrint(const print::Document& document, Desk& desk, QWidget* window);

} // namespace tolvenar::ui
