// How the game's dialogs run: modal over the window they belong to (the
// table), which takes no clicks or keys until the dialog closes, while the
// rest of the program, the notification-area icon above all, still answers:
// a player who minimised the table with a dialog open can bring both back.
#pragma once

class QDialog;

namespace zimbral {

// Shows `dialog` modally over its parent window and returns its result once
// it has closed.
int RunModal(QDialog& dialog);

}  // namespace zimbral
