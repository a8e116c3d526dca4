// The underlined letter of a button caption ("&Correr") pressed alone, as the
// game's dialogs accept it while one of their buttons has the focus. With Alt
// the letter works everywhere through the button's own shortcut.
#pragma once

class QKeyEvent;
class QWidget;

namespace zimbral {

// Clicks the visible, enabled button of `window` whose underlined letter is
// the key of `event`, provided a button has the focus and no Ctrl or Alt is
// held. Returns whether a button was pressed.
bool PressButtonOfLetter(QWidget* window, const QKeyEvent* event);

}  // namespace zimbral
