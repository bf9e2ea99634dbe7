#pragma once

#include <QString>

class QWidget;

namespace vardex {

// A window keeps the size and place it was left at, under `key` in the program's own settings, and always
// comes up whole on the screen it opens on: a size remembered on a larger screen, or a first size larger
// than this one, is cut to the screen's free area and the window moved inside it.
void keepPlace(QWidget* window, const QString& key);

// The window cut to the free area of its screen and moved inside it; its minimum size too, so that a
// screen smaller than the window was made for can still hold it.
void fitOnScreen(QWidget* window);

} // namespace vardex
