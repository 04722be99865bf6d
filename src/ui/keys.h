#pragma once

/// How the keyboard reads, the same on every screen.
namespace tolvenar::ui {

/// Makes the line feed key act as Enter. Some keyboards, and programs that type for the clerk, send it
/// for a line break; left alone it would reach a box as no key at all. Call it once, after the application.
void installKeys();

} // namespace tolvenar::ui
