// Where the game's dialogs appear on the screen.
#pragma once

class QWidget;

namespace zimbral {

// Moves the top-level `window` so that it sits in the middle of its screen.
// Call it once the window has its final size.
void CenterOnScreen(QWidget* window);

}  // namespace zimbral
