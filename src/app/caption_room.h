// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole captions in title bars that the Wayland plugin draws itself. A
// Wayland compositor that leaves the title bars to its clients (weston,
// GNOME) gets them from Qt's Wayland plugin, whose title bar centres the
// caption and cuts it short where its minimise, maximise and close buttons
// begin; a small dialog such as "Atenção" loses half its caption. There, every
// window that belongs to the table is widened before it first shows, until
// its caption fits between the buttons. Where the compositor draws the title
// bars, or on X, nothing changes.
#pragma once

#include <QObject>

class QWidget;

namespace zimbral {

class CaptionRoom : public QObject {
 public:
  // Watches the dialogs of `table` for as long as the table lives.
  explicit CaptionRoom(QWidget* table);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* table_;
};

}  // namespace zimbral
