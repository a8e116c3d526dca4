// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "computer/normal_computer.h"
#include "default_password_in_the_clear.h"
#include "rigged_deals.h"
#include "scripted_table.h"
#include "state_fields.h"

namespace zimbral {
namespace {

// One line of the file with its comment cut off. The args suit verbs that take single words; rest
// keeps inner blanks for captions, shown texts and passwords. For "expect TentosText Jogar
// Novamente?" args holds three words, and rest is "TentosText Jogar Novamente?".
struct Command {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;  // the words after the verb
  std::string rest;               // everything after the verb, trimmed
};

struct Malformed {
  int line;
  std::string fault;
};

// The "\r" lets a file with CRLF line ends read like any other. A text of blanks alone gives an
// empty one.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Everything after the first `skip` words of `text`.
std::string AfterWords(const std::string& text, int skip) {
  // Each turn moves pos past the blanks and then past one word. With skip 1, "Name a  b" leaves
  // pos at 4 and yields "a  b", inner blanks kept. A text that ends with the last skipped word
  // yields an empty text.
  std::size_t pos = 0;
  for (int i = 0; i < skip; ++i) {
    pos = text.find_first_not_of(" \t", pos);
    pos = text.find_first_of(" \t", pos);
    if (pos == std::string::npos) return {};
  }
  return Trim(text.substr(pos));
}

// What a click on each control does: a move of the game, or a command that
// only shows something.
using Click = std::variant<Action, ShowCommand>;

// Check looks a control up here before anything runs, so Execute can use at() without meeting an
// unknown name.
const std::map<std::string, Click>& Clicks() {
  static const std::map<std::string, Click> kClicks{
      {"sCarta01", Action::Card(1)},
      {"sCarta02", Action::Card(2)},
      {"sCarta03", Action::Card(3)},
      {"mCarta01", ShowCommand::Peek(1)},
      {"mCarta02", ShowCommand::Peek(2)},
      {"mCarta03", ShowCommand::Peek(3)},
      {"Virada", ShowCommand::Of(ShowKind::Manilhas)},
      {"Button2", ShowCommand::Of(ShowKind::About)},
      {"BtTruco", Action::Of(ActionKind::CallTruco)},
      {"BtCorrer", Action::Of(ActionKind::Run)},
      {"PrimeiraMinha", ShowCommand::Marker(Seat::North, 1)},
      {"SegundaMinha", ShowCommand::Marker(Seat::North, 2)},
      {"TerceiraMinha", ShowCommand::Marker(Seat::North, 3)},
      {"PrimeiraSua", ShowCommand::Marker(Seat::South, 1)},
      {"SegundaSua", ShowCommand::Marker(Seat::South, 2)},
      {"TerceiraSua", ShowCommand::Marker(Seat::South, 3)},
  };
  return kClicks;
}

// The sides of AwardStake and AwardPoints: 1 the computer, 2 the player.
std::optional<Seat> ParseSeat(const std::string& text) {
  if (text == "1") return Seat::North;
  if (text == "2") return Seat::South;
  return std::nullopt;
}

// The one field the runner holds itself: the text of the score dialog.
constexpr const char* kScoreText = "TentosText";

// Prefixes are stripped in any order until a whole pass finds none. "Ctrl+Shift+F9" loses "Ctrl+"
// in the first pass and "Shift+" in the second, the third changes nothing, and "F9" is looked up.
// Names match by exact case; what is left over and is no key gives nothing.
std::optional<std::pair<Key, Modifiers>> ParseKey(std::string text) {
  static const std::map<std::string, Key> kKeys{
      {"F2", Key::F2}, {"F3", Key::F3}, {"F4", Key::F4}, {"F5", Key::F5},   {"F6", Key::F6},
      {"F7", Key::F7}, {"F8", Key::F8}, {"F9", Key::F9}, {"F12", Key::F12}, {"Esc", Key::Escape}};
  Modifiers modifiers;
  const std::vector<std::pair<std::string, bool Modifiers::*>> prefixes{
      {"Shift+", &Modifiers::shift}, {"Ctrl+", &Modifiers::ctrl}, {"Alt+", &Modifiers::alt}};
  for (bool again = true; again;) {
    again = false;
    for (const auto& [prefix, flag] : prefixes) {
      if (text.starts_with(prefix)) {
        modifiers.*flag = true;
        text.erase(0, prefix.size());
        again = true;
      }
    }
  }
  const auto key = kKeys.find(text);
  if (key == kKeys.end()) return std::nullopt;
  return std::make_pair(key->second, modifiers);
}

// The index into kBackMenu of the item with exactly this caption, which is the number that Menu of
// the table takes.
std::optional<int> MenuItem(const std::string& caption) {
  for (int i = 0; i < static_cast<int>(kBackMenu.size()); ++i) {
    if (MenuCaption(i) == caption) return i;
  }
  return std::nullopt;
}

// The dialogs an answer may name.
constexpr const char* kDialogs[] = {"Truco", "Seis",     "Nove", "Jogar Novamente?",
                                    "Senha", "Manilhas", "Sobre"};

// The union of the words that fit the dialogs above, built once. Each name in kDialogs must be one
// that AnswersOf knows, because its result is dereferenced without a test.
const std::set<std::string>& AnswerWords() {
  static const std::set<std::string> kWords = [] {
    std::set<std::string> words;
    for (const char* dialog : kDialogs) {
      const std::vector<std::string> fitting = *AnswersOf(dialog);
      words.insert(fitting.begin(), fitting.end());
    }
    return words;
  }();
  return kWords;
}

// "answer [DIALOG:] WORD [TEXT]": the word, the one dialog it is for when
// named, and the typed text of a password, in double quotes when it holds
// blanks at its ends or a "#". The answer, or what is wrong with it.
std::variant<ScriptedAnswer, std::string> ParseAnswer(const Command& c) {
  ScriptedAnswer answer;
  answer.line = c.line;
  std::string rest = c.rest;
  // A colon only ends a dialog name when the text before it is one. "Truco: Venha" is split, while
  // in "password a:b" the part "password a" names no dialog, so the colon stays in the typed text.
  if (const auto colon = rest.find(':'); colon != std::string::npos) {
    const std::string named = Trim(rest.substr(0, colon));
    if (AnswersOf(named)) {
      answer.dialog = named;
      rest = Trim(rest.substr(colon + 1));
    }
  }
  answer.word = rest.substr(0, rest.find_first_of(" \t"));
  std::string text = AfterWords(rest, 1);
  if (!AnswerWords().contains(answer.word)) return "unknown answer " + c.rest;
  // The word is known by now, but it must also fit the dialog named: "Truco: Sim" is refused,
  // since "Sim" belongs to another dialog. Without a dialog name, the fit is tested when the
  // answer is taken.
  if (!answer.dialog.empty()) {
    const std::vector<std::string> fitting = *AnswersOf(answer.dialog);
    if (std::find(fitting.begin(), fitting.end(), answer.word) == fitting.end()) {
      return answer.word + " does not answer " + answer.dialog;
    }
  }
  if (answer.word != "password") {
    if (!text.empty()) return "answer " + answer.word + " takes nothing after it";
    return answer;
  }
  if (text.starts_with('"')) {
    // The size test catches a lone quote, which both starts and ends with one. Two quotes with
    // nothing between them give an empty password.
    if (text.size() < 2 || !text.ends_with('"')) return "a quoted password ends with a quote";
    text = text.substr(1, text.size() - 2);
  }
  answer.text = text;
  return answer;
}

// Commands that act on the table, after which no answer queued before them
// may wait any more.
bool IsEvent(const std::string& verb) {
  return verb == "start" || verb == "click" || verb == "dblclick" || verb == "key" ||
         verb == "menu" || verb == "call";
}

// At most nine digits and no sign, so the largest value is 999999999. That fits an int, and the
// later std::stoi and std::stoul calls cannot throw.
bool IsWholeNumber(const std::string& text) {
  return !text.empty() && text.size() < 10 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ---- Checking a file before anything runs.

class Checker {
 public:
  // Returns the first fault of one command, or nothing. It uses the same parsers and tables as
  // Runner, which relies on this and dereferences their results without testing them. A verb added
  // here needs its branch in Execute, and a loosened test here must be matched there.
  std::optional<Malformed> Check(const Command& c) const {
    // Counts the words after the verb, and is for verbs whose number of words is fixed.
    const auto need = [&](std::size_t count) -> std::optional<Malformed> {
      if (c.args.size() != count) {
        return Malformed{c.line, c.verb + " takes " + std::to_string(count) + " argument(s)"};
      }
      return std::nullopt;
    };
    if (c.verb == "seed") {
      if (auto fault = need(1)) return fault;
      if (!IsWholeNumber(c.args[0])) return Malformed{c.line, "seed takes a whole number"};
    } else if (c.verb == "deal") {
      return CheckDeal(c);
    } else if (c.verb == "set") {
      if (c.args.size() < 2) return Malformed{c.line, "set takes a name and a value"};
      // The value is written to a throwaway table, so WriteField itself judges both name and
      // value, and its own words become the fault. The game's table is not touched until the file
      // runs.
      TableState scratch;
      TableLooks scratch_looks;
      const std::string fault =
          c.args[0] == kScoreText
              ? std::string(kScoreText) + " cannot be set"
              : WriteField(scratch, scratch_looks, c.args[0], AfterWords(c.rest, 1));
      if (!fault.empty()) return Malformed{c.line, fault};
    } else if (c.verb == "call") {
      return CheckCall(c);
    } else if (c.verb == "start") {
      return need(0);
    } else if (c.verb == "click" || c.verb == "dblclick") {
      if (auto fault = need(1)) return fault;
      if (!Clicks().contains(c.args[0])) return Malformed{c.line, "no control " + c.args[0]};
    } else if (c.verb == "key") {
      if (auto fault = need(1)) return fault;
      if (!ParseKey(c.args[0])) return Malformed{c.line, "unknown key " + c.args[0]};
    } else if (c.verb == "menu") {
      // The whole rest is compared, not the first word, so a caption with blanks in it can be
      // named.
      if (!MenuItem(c.rest)) return Malformed{c.line, "no menu item " + c.rest};
    } else if (c.verb == "answer") {
      const auto answer = ParseAnswer(c);
      if (const auto* fault = std::get_if<std::string>(&answer)) return Malformed{c.line, *fault};
    } else if (c.verb == "showing") {
      if (c.rest.empty())
        return Malformed{c.line, "showing takes what shows, as the trace writes it"};
    } else if (c.verb == "expect") {
      // A missing value expects an empty text.
      if (c.args.empty()) return Malformed{c.line, "expect takes a name and a value"};
      // Only whether the field exists matters here; the value read from the fresh state is
      // dropped. The score text is let through because Expect takes it from the table instead.
      if (c.args[0] != kScoreText && !ReadField(TableState{}, TableLooks{}, c.args[0]))
        return Malformed{c.line, "unknown field " + c.args[0]};
    } else {
      return Malformed{c.line, "unknown command " + c.verb};
    }
    return std::nullopt;
  }

 private:
  static std::optional<Malformed> CheckDeal(const Command& c) {
    if (c.args.size() != 7) return Malformed{c.line, "deal takes seven cards"};
    for (std::size_t i = 0; i < c.args.size(); ++i) {
      const auto card = ParseCardName(c.args[i]);
      if (!card) return Malformed{c.line, "not a card: " + c.args[i]};
      if (NeverDealt(card->rank)) {
        return Malformed{c.line, "an 8, 9 or 10 is never dealt: " + c.args[i]};
      }
      // Looks only at the cards before this one. For "S4 D5 S4" the third card finds the first, so
      // the search does not end at i and the deal is refused.
      if (std::find(c.args.begin(), c.args.begin() + i, c.args[i]) != c.args.begin() + i) {
        return Malformed{c.line, "a card dealt twice: " + c.args[i]};
      }
    }
    return std::nullopt;
  }

  static std::optional<Malformed> CheckCall(const Command& c) {
    // The number of arguments after the operation's name. The name itself is args[0], hence the +
    // 1 in the size test below.
    static const std::map<std::string, std::size_t> kArity{
        {"DealNewHand", 0},       {"FinishRound", 0}, {"ComputerTurn", 1},
        {"ComputerOpensHand", 1}, {"AwardStake", 1},  {"AwardPoints", 2}};
    if (c.args.empty() || !kArity.contains(c.args[0])) {
      return Malformed{c.line, "no operation " + c.rest};
    }
    if (c.args.size() != kArity.at(c.args[0]) + 1) {
      return Malformed{
          c.line, c.args[0] + " takes " + std::to_string(kArity.at(c.args[0])) + " argument(s)"};
    }
    for (std::size_t i = 1; i < c.args.size(); ++i) {
      if (!IsWholeNumber(c.args[i])) return Malformed{c.line, "not a whole number: " + c.args[i]};
    }
    // These range tests come after the count and digit tests, which ensure that args[1] is there
    // and that std::stoi can read it.
    const bool awards = c.args[0] == "AwardStake" || c.args[0] == "AwardPoints";
    if (awards && !ParseSeat(c.args[1])) return Malformed{c.line, "a side is 1 or 2"};
    const bool leads_round = c.args[0] == "ComputerTurn" || c.args[0] == "ComputerOpensHand";
    if (leads_round && (std::stoi(c.args[1]) < 1 || std::stoi(c.args[1]) > 3)) {
      return Malformed{c.line, "a round is 1, 2 or 3"};
    }
    return std::nullopt;
  }
};

// ---- Running a checked file.

class Runner {
 public:
  Runner(std::ostream& trace, std::ostream& errors)
      : errors_(errors), table_(trace, deals_, computer_, password_) {}

  // Runs the commands in order and stops at the first dialog without an answer, at an answer
  // nobody took, or at a showing that never came. A failed expectation does not stop it, so one
  // run reports them all.
  ScenarioStatus Run(const std::vector<Command>& commands) {
    // The watcher keeps a pointer to this runner, so the runner must stay where it is while the
    // table can call back.
    table_.SetWatcher([this](const std::string& what) { Watch(what); });
    for (const Command& c : commands) {
      // ended_ was set after the previous command. The final state can still be examined, but no
      // other command may act on it.
      if (ended_ && c.verb != "expect") {
        errors_ << "line " << c.line << ": only expect may follow once the program has ended\n";
        return kScenarioMalformed;
      }
      Execute(c);
      // Tested before the check of the event, so a dialog that found no answer is reported as such
      // and not as a showing or an answer left over.
      if (!table_.Failure().empty()) {
        errors_ << "line " << c.line << ": " << table_.Failure() << '\n';
        return kScenarioFailed;
      }
      if (IsEvent(c.verb) && !AfterEvent(c.line)) return kScenarioFailed;
      ended_ = table_.State().quit_requested;
    }
    if (!NothingLeftWaiting(commands.empty() ? 0 : commands.back().line + 1)) {
      return kScenarioFailed;
    }
    return failed_ ? kScenarioFailed : kScenarioPassed;
  }

 private:
  void Perform(const Action& action) { table_.Act(action); }
  void Perform(const ShowCommand& command) { table_.Show(command); }

  // Expects a command that passed Check, so numbers, keys, captions and answers are parsed again
  // here with no test of the outcome.
  void Execute(const Command& c) {
    if (c.verb == "seed") {
      deals_.Seed(static_cast<std::uint32_t>(std::stoul(c.args[0])));
    } else if (c.verb == "deal") {
      deals_.Rig(c.args);
    } else if (c.verb == "set") {
      WriteField(table_.MutableState(), table_.Driver().MutableLooks(), c.args[0],
                 AfterWords(c.rest, 1));
    } else if (c.verb == "call") {
      Call(c.args);
    } else if (c.verb == "start") {
      table_.Start();
    } else if (c.verb == "click" || c.verb == "dblclick") {
      // The variant holds either a move or a showing command, and the overloads of Perform send
      // each to its own method of the table. A double click acts exactly like a click.
      std::visit([this](const auto& click) { Perform(click); }, Clicks().at(c.args[0]));
    } else if (c.verb == "key") {
      const auto [key, modifiers] = *ParseKey(c.args[0]);
      table_.Key(key, modifiers);
    } else if (c.verb == "menu") {
      table_.Menu(*MenuItem(c.rest));
    } else if (c.verb == "answer") {
      table_.Queue(std::get<ScriptedAnswer>(ParseAnswer(c)));
    } else if (c.verb == "showing") {
      showing_ = Showing{c.line, c.rest, {}, false};
    } else if (c.verb == "expect") {
      // After a "showing", expectations are kept back until the next event runs. "showing dialog:
      // Nove", "expect ...", "click BtTruco" thus checks the field while that dialog is up, not
      // before the click.
      if (showing_) {
        showing_->expects.push_back(c);
      } else {
        Expect(c);
      }
    }
  }

  // The expectations of a "showing" are checked as it shows, the first time.
  void Watch(const std::string& what) {
    // The text must match exactly what the table reports. For a dialog that is "dialog: Nove",
    // without the arrow and answer that its trace line goes on to give. Later showings of the same
    // text are ignored, so the expectations run once.
    if (!showing_ || showing_->seen || what != showing_->what) return;
    showing_->seen = true;
    for (const Command& expect : showing_->expects) Expect(expect);
  }

  // Once an event has run, what it was meant to show must have shown and
  // every answer queued before it must have been taken.
  bool AfterEvent(int line) {
    if (showing_) {
      // Copied and cleared first, so that expectations after this event are checked at once again
      // and are not added to a showing that is over.
      const Showing showing = *showing_;
      showing_.reset();
      if (!showing.seen) {
        errors_ << "line " << showing.line << ": " << showing.what << " never showed\n";
        return false;
      }
    }
    return NothingLeftWaiting(line);
  }

  // No answer queued before `line` waits untaken.
  bool NothingLeftWaiting(int line) {
    const ScriptedAnswer* untaken = table_.Untaken();
    // An answer queued on a later line than the event, or on the same one, is not overdue.
    if (!untaken || untaken->line >= line) return true;
    errors_ << "line " << untaken->line << ": no dialog took the answer " << untaken->word << '\n';
    return false;
  }

  // The words were checked by CheckCall. The two lambdas read args[1] or args[2] only when called,
  // so operations without arguments never reach past the name.
  void Call(const std::vector<std::string>& args) {
    const auto number = [&](std::size_t i) { return std::stoi(args[i]); };
    // The file writes sides as 1 and 2, while the rule step takes 0 for the computer and 1 for the
    // player. "call AwardPoints 2 3" becomes Step(RuleStep::AwardPoints, 1, 3).
    const auto side = [&] { return *ParseSeat(args[1]) == Seat::North ? 0 : 1; };
    if (args[0] == "DealNewHand") table_.Step(RuleStep::DealNewHand);
    if (args[0] == "FinishRound") table_.Step(RuleStep::FinishRound);
    if (args[0] == "ComputerTurn") table_.Step(RuleStep::NorthTurn, number(1));
    if (args[0] == "ComputerOpensHand") table_.Step(RuleStep::NorthOpensHand, number(1));
    if (args[0] == "AwardStake") table_.Step(RuleStep::AwardStake, side());
    if (args[0] == "AwardPoints") table_.Step(RuleStep::AwardPoints, side(), number(2));
  }

  // Compares as text, so the value must be written just as ReadField renders it. Check has made
  // sure the field exists. With no value given, wanted is empty and only an empty field matches.
  void Expect(const Command& c) {
    const std::string wanted = AfterWords(c.rest, 1);
    const std::string actual =
        c.args[0] == kScoreText
            ? table_.ScoreText()
            : *ReadField(table_.State(), table_.Driver().Looks(), c.args[0]);
    if (actual != wanted) {
      errors_ << "line " << c.line << ": expected " << c.args[0] << " " << wanted << ", found "
              << actual << '\n';
      failed_ = true;
    }
  }

  // What a "showing" waits for and the expectations checked then.
  struct Showing {
    int line;
    std::string what;
    std::vector<Command> expects;
    // Set by Watch at the first match; still false after the event, it makes the run fail.
    bool seen;
  };

  std::ostream& errors_;
  std::optional<Showing> showing_;
  // The deals, the computer and the password checker must stay declared before table_, whose
  // constructor receives them: members are built in the order of declaration and destroyed in
  // reverse.
  RiggedDeals deals_;
  NormalComputer computer_;
  DefaultPasswordInTheClear password_;
  ScriptedTable table_;
  // Whether the game had asked to quit after the last command that ran.
  bool ended_ = false;
  // Once set it stays set, so a later expectation that holds does not hide an earlier failure.
  bool failed_ = false;
};

// Where the comment of a line starts: at the first "#" outside double
// quotes, or at its end.
std::size_t CommentStart(const std::string& text) {
  // Each double quote flips the state. In 'answer password "a#b" # note' the first "#" lies inside
  // quotes and stays, and the cut falls at the second. After an unpaired quote, a "#" is kept as
  // text.
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (text[i] == '#' && !quoted) return i;
  }
  return text.size();
}

// Blank and comment lines yield no command but still count, so the line numbers in error messages
// are those of the file.
std::vector<Command> ReadCommands(std::istream& file) {
  std::vector<Command> commands;
  std::string text;
  for (int line = 1; std::getline(file, text); ++line) {
    text.erase(CommentStart(text));
    text = Trim(text);
    if (text.empty()) continue;
    Command command;
    command.line = line;
    std::istringstream words(text);
    words >> command.verb;
    for (std::string word; words >> word;) command.args.push_back(word);
    command.rest = AfterWords(text, 1);
    commands.push_back(std::move(command));
  }
  return commands;
}

}  // namespace

// The whole file is read and checked before a Runner exists, so a fault on the last line is
// reported with nothing played and no trace written.
ScenarioStatus RunScenario(std::istream& file, std::ostream& trace, std::ostream& errors) {
  const std::vector<Command> commands = ReadCommands(file);
  const Checker checker;
  for (const Command& command : commands) {
    if (const auto fault = checker.Check(command)) {
      errors << "line " << fault->line << ": " << fault->fault << '\n';
      return kScenarioMalformed;
    }
  }
  return Runner(trace, errors).Run(commands);
}

}  // namespace zimbral
