/*
 * Translates a Qt key event into the game's own key and modifiers.
 */
#include "ui/table_keys.h"

#include <QKeyEvent>

namespace zimbral {
namespace {

Key KeyOf(int qt_key) {
  switch (qt_key) {
    case Qt::Key_F2: return Key::F2;
    case Qt::Key_F3: return Key::F3;
    case Qt::Key_F4: return Key::F4;
    case Qt::Key_F5: return Key::F5;
    case Qt::Key_F6: return Key::F6;
    case Qt::Key_F7: return Key::F7;
    case Qt::Key_F8: return Key::F8;
    case Qt::Key_F9: return Key::F9;
    case Qt::Key_F12: return Key::F12;
    case Qt::Key_Escape: return Key::Escape;
    // F10, F11 and letters, among others, end here.
    default: return Key::Other;
  }
}

}  // namespace

TableKeyPress TableKeyOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  // The three flags go by position, so their order must match Modifiers. Other modifiers, such as
  // Meta, are dropped.
  return {KeyOf(event.key()),
          {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier),
           held.testFlag(Qt::AltModifier)}};
}

}  // namespace zimbral
