// The game's view on the table window: every message and dialog opens
// modally over the window, a changed state repaints it, and the end of the
// program takes the window off the screen and leaves the event loop.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/table_view.h"

class QWidget;

namespace zimbral {

class ManilhasDialog;
class ScoreDialog;

class WindowTableView final : public TableView {
 public:
  using Repaint = std::function<void(const TableState&)>;

  // `window` parents every dialog and owns the manilhas and score dialogs,
  // which are made once, when first asked for (the table's first frame needs
  // neither), and shown again whenever the game asks.
  WindowTableView(QWidget* window, Repaint repaint);

  // Whether the game has asked the program to end.
  bool Ending() const { return ending_; }

  void ShowMessageBox(std::string_view text) override;
  void ShowPlainMessage(std::string_view text) override;
  std::optional<std::string> AskSecret(const std::string& caption,
                                       const std::string& prompt) override;
  Answer AskPlayAgain() override;
  Answer AskRaise(RaiseOffer offer) override;
  Answer ShowManilhas(const std::array<Card, 4>& manilhas) override;
  void ShowAbout() override;
  void EndProgram() override;
  void Changed(const TableState& state) override;

 private:
  ManilhasDialog& Manilhas();
  ScoreDialog& Score();

  QWidget* window_;
  Repaint repaint_;
  ManilhasDialog* manilhas_ = nullptr;
  ScoreDialog* score_ = nullptr;
  bool ending_ = false;
};

}  // namespace zimbral
