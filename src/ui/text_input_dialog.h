// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The text-input dialog: a caption, a prompt, a one-line field of at most 255
// characters that starts empty, "OK" (Enter) and "Cancel" (Esc). The reveal
// command asks its password with it, the typed text shown as dots.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <optional>

namespace zimbral {

class TextInputDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxLength = 255;

  TextInputDialog(const QString& caption, const QString& prompt, QLineEdit::EchoMode echo,
                  QWidget* parent = nullptr);

  QString text() const { return field_->text(); }

  // Hears the text typed, once the player pressed "OK"; nothing after
  // "Cancel", Esc or the close button.
  using Typed = std::function<void(std::optional<QString> text)>;
  static void Ask(QWidget* parent, const QString& caption, const QString& prompt,
                  QLineEdit::EchoMode echo, Typed typed);

 private:
  QLineEdit* field_;
};

}  // namespace zimbral
