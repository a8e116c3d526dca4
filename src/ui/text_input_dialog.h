// The text-input dialog: a caption, a prompt, a one-line field of at most 255
// characters that starts empty, "OK" (Enter) and "Cancel" (Esc). The reveal
// command asks its password with it, the typed text shown as dots.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <optional>

namespace zimbral {

class TextInputDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxLength = 255;

  TextInputDialog(const QString& caption, const QString& prompt, QLineEdit::EchoMode echo,
                  QWidget* parent = nullptr);

  QString text() const { return field_->text(); }

  // The text typed, once the user pressed "OK"; nothing after "Cancel", Esc
  // or the close button.
  static std::optional<QString> Ask(QWidget* parent, const QString& caption, const QString& prompt,
                                    QLineEdit::EchoMode echo);

 private:
  QLineEdit* field_;
};

}  // namespace zimbral
