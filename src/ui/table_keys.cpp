// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table_keys.h"

#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>

namespace zimbral {
namespace {

// The Qt key of each key of the table, read from the table's list of keys.
const QHash<int, Key>& KeysByQtKey() {
  static const QHash<int, Key> keys = [] {
    QHash<int, Key> by_qt_key;
    for (const TableKey& key : kTableKeys) {
      const QKeySequence written = QKeySequence::fromString(QLatin1String(key.written));
      by_qt_key.insert(written[0].key(), key.key);
    }
    return by_qt_key;
  }();
  return keys;
}

}  // namespace

TableKeyPress TableKeyOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  return {KeysByQtKey().value(event.key(), Key::Other),
          {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier),
           held.testFlag(Qt::AltModifier)}};
}

}  // namespace zimbral
