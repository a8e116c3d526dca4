// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scenario runner's own contract: exit statuses, messages naming the
// line, and a trace that never holds a typed password.
#include <gtest/gtest.h>

#include <sstream>

#include "scenario.h"

namespace zimbral {
namespace {

// Each test writes a whole scenario as one string and passes it to RunFile, which runs it through
// RunScenario on in-memory streams and returns the status, trace and error text together. The
// tests compare the status with passed, failed or malformed, and look for a message as a substring
// of the errors. Every call builds its own streams, so a test that runs several scenarios gets a
// separate trace and error text for each.
struct Outcome {
  ScenarioStatus status;
  std::string trace;
  std::string errors;
};

Outcome RunFile(const std::string& file) {
  std::istringstream in(file);
  std::ostringstream trace;
  std::ostringstream errors;
  const ScenarioStatus status = RunScenario(in, trace, errors);
  return {status, trace.str(), errors.str()};
}

// The run failed (exit 1), naming `message` among its errors.
void ExpectFailure(const Outcome& outcome, const std::string& message) {
  EXPECT_EQ(outcome.status, kScenarioFailed);
  // A substring match: the errors may hold other lines as well. They are printed when the message
  // is absent, so the wording that did come out can be compared.
  EXPECT_NE(outcome.errors.find(message), std::string::npos) << outcome.errors;
}

TEST(ScenarioRunner, MalformedFilesExitTwoNamingTheLineAndFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"start\nfrobnicate\n", "line 2: unknown command frobnicate"},
      {"deal S1 S2 S3 S4 S5 S6 S8\n", "line 1: an 8, 9 or 10 is never dealt: S8"},
      {"# comment\n\ndeal S1 S2 S3 S4 S5 S1 S7\n", "line 3: a card dealt twice: S1"},
      {"deal S1 S2 S3 S4 S5 S6\n", "line 1: deal takes seven cards"},
      {"deal X1 S2 S3 S4 S5 S6 S7\n", "line 1: not a card: X1"},
      {"deal S14 S2 S3 S4 S5 S6 S7\n", "line 1: not a card: S14"},
      {"set Nonsense 1\n", "line 1: unknown field: Nonsense"},
      {"set CompScore lots\n", "line 1: not a whole number: lots"},
      {"set RaisesOff 2\n", "line 1: not 0 or 1: 2"},
      {"key F13\n", "line 1: unknown key F13"},
      {"menu Xadrez\n", "line 1: no menu item Xadrez"},
      {"answer Talvez\n", "line 1: unknown answer Talvez"},
      {"click sCarta04\n", "line 1: no control sCarta04"},
      {"call Cheat\n", "line 1: no operation Cheat"},
      {"call ComputerTurn 4\n", "line 1: a round is 1, 2 or 3"},
      {"call AwardPoints 1\n", "line 1: AwardPoints takes 2 argument(s)"},
      {"expect Nonsense 1\n", "line 1: unknown field Nonsense"},
      {"seed -3\n", "line 1: seed takes a whole number"},
      {"start\nkey Esc\nexpect Quit 1\nclick sCarta01\n",
       "line 4: only expect may follow once the program has ended"},
      // Values the table cannot hold.
      {"set Round 4\n", "line 1: out of range 1..3: 4"},
      {"set CompScore 99\n", "line 1: out of range 0..23: 99"},
      {"set CompStrength1 71\n", "line 1: out of range 0..70: 71"},
      {"set TrucoState 6\n", "line 1: not a value this field can hold: 6"},
      {"set RoundResult1 3\n", "line 1: not a value this field can hold: 3"},
      {"set BtTruco.Caption Quinze\n", "line 1: not a value this field can hold: Quinze"},
      {"set pMinha.Card H9\n", "line 1: an 8, 9 or 10 is never dealt: H9"},
      {"set Gato.Card C5\n", "line 1: the manilhas follow the vira"},
      {"call AwardPoints 3 1\n", "line 1: a side is 1 or 2"},
      // Answers that name a dialog must fit it; a quoted password must close.
      {"answer Manilhas: Venha\n", "line 1: Venha does not answer Manilhas"},
      {"answer password \"pequeno\n", "line 1: a quoted password ends with a quote"},
      {"showing\n", "line 1: showing takes what shows"},
  };
  // EXPECT rather than ASSERT, so that one wrong row does not hide the rows after it.
  for (const auto& [file, message] : cases) {
    const Outcome outcome = RunFile(file);
    EXPECT_EQ(outcome.status, kScenarioMalformed) << file;
    EXPECT_NE(outcome.errors.find(message), std::string::npos) << outcome.errors;
  }
}

TEST(ScenarioRunner, MalformedFileRunsNothing) {
  const Outcome outcome = RunFile("start\nfrobnicate\n");
  EXPECT_TRUE(outcome.trace.empty());
}

TEST(ScenarioRunner, FailedExpectationsAndMissingAnswersExitOne) {
  Outcome outcome =
      RunFile("deal S1 S2 S3 S4 S5 S6 S7\nstart\nexpect CompScore 3\nexpect Round 1\n");
  ExpectFailure(outcome, "line 3: expected CompScore 3, found 0");

  outcome = RunFile("start\nset UserScore 12\nanswer Venha\ncall DealNewHand\n");
  ExpectFailure(outcome, "line 4: no fitting answer queued for the dialog Jogar Novamente?");
}

TEST(ScenarioRunner, EventsBeforeTheStartDoNothing) {
  // No start comes first, so the clicks and the key must leave Round and UserScore at their
  // opening values. The expects still work on a table that has not started.
  const Outcome outcome = RunFile(
      "click sCarta03\nclick BtTruco\nkey F2\nclick PrimeiraMinha\nexpect Round 1\n"
      "expect UserScore 0\n");
  EXPECT_EQ(outcome.status, kScenarioPassed) << outcome.errors;
  EXPECT_EQ(outcome.trace, "");
}

TEST(ScenarioRunner, AnAnswerNoDialogTookFailsNamingItsLine) {
  // The manilhas dialog leaves an answer named for the truco dialog alone,
  // which no dialog of the click then takes.
  Outcome outcome = RunFile("start\nanswer Truco: Esc\nclick Virada\n");
  ExpectFailure(outcome, "line 2: no dialog took the answer Esc");
  // The manilhas dialog did open and closed with Continuar, without a queued answer. The failure
  // therefore comes only from the answer left over.
  EXPECT_NE(outcome.trace.find("dialog: Manilhas -> Continuar"), std::string::npos);

  // An answer left at the end of the file.
  outcome = RunFile("start\nanswer Venha\n");
  // No command follows that could open a dialog, so the leftover is found when the file ends, and
  // still carries the number of its own line.
  ExpectFailure(outcome, "line 2: no dialog took the answer Venha");

  // Named for the manilhas dialog, it is taken there.
  outcome = RunFile("start\nanswer Manilhas: Esc\nclick Virada\nexpect Quit 1\n");
  // Esc at this dialog ends the program, hence Quit 1. An expect is still allowed after that,
  // where a click would make the file malformed.
  EXPECT_EQ(outcome.status, kScenarioPassed) << outcome.errors;
}

TEST(ScenarioRunner, StateIsCheckedWhileAMessageOrDialogShows) {
  // The computer's cards of this deal hold nothing above a 3: the user's
  // truco is refused, and the score label still reads 0 while "1 Tento"
  // shows, then 1.
  const std::string deal = "deal C1 H1 S1  D4 H5 S6  D7\ndeal C4 C5 C6 D5 D6 S7 H7\n";
  // The two expects after showing are held until the click brings the message up, so the block has
  // to stand before the click. UserScore is already 1 at that moment while the label is still 0:
  // the score is added before the label is repainted. The last expect, after the click, sees the
  // label caught up.
  Outcome outcome = RunFile(deal +
                            "start\nshowing message: 1 Tento para Você\nexpect LblVoce.Caption 0\n"
                            "expect UserScore 1\nclick BtTruco\nexpect LblVoce.Caption 1\n");
  EXPECT_EQ(outcome.status, kScenarioPassed) << outcome.errors << outcome.trace;

  outcome = RunFile(deal +
                    "start\nshowing message: 12 Tentos para Você\nexpect UserScore 12\n"
                    "click BtTruco\n");
  ExpectFailure(outcome, "line 4: message: 12 Tentos para Você never showed");
}

TEST(ScenarioRunner, QuotedPasswordsHoldBlanksAndHashes) {
  // The first answer keeps the blanks inside its quotes and is therefore wrong; the second,
  // without them, is right. The third F9 asks nothing, since no answer is queued for it and the
  // run still passes. The last answer is a lone hash, which inside quotes does not begin a
  // comment.
  const Outcome outcome = RunFile(
      "start\nanswer password \" pequeno gafanho \"  # blanks around\nkey F9\n"
      "answer password \"pequeno gafanho\" # the password\nkey F9\nexpect mCarta01.ShowDeck 0\n"
      "key F9\nanswer Senha: password \"#\"\nkey F9\n");
  EXPECT_EQ(outcome.status, kScenarioPassed) << outcome.errors;
  const std::string wrong = "ask: Senha -> given\nplain: Você não sabe a senha...\n";
  // The right password leaves only its ask line, with no refusal after it, so the expected run is
  // refusal, ask, refusal. Any line written by the third F9 would break it.
  EXPECT_NE(outcome.trace.find(wrong + "ask: Senha -> given\n" + wrong), std::string::npos)
      << outcome.trace;
}

TEST(ScenarioRunner, SeededFilesReplayAlikeAndPasswordsStayOutOfTheTrace) {
  // Here the passwords are unquoted, and the second one holds a blank, so the answer has to take
  // more than one word. The ShowDeck check proves that it was accepted.
  const std::string file =
      "seed 7\nstart\nanswer password segredo\nkey F9\nanswer password pequeno gafanho\nkey F9\n"
      "expect mCarta01.ShowDeck 0\n";
  const Outcome first = RunFile(file);
  const Outcome second = RunFile(file);
  EXPECT_EQ(first.status, kScenarioPassed) << first.errors;
  // The seed has to fix everything random in the run, or two runs of the same text would differ
  // here.
  EXPECT_EQ(first.trace, second.trace);
  // Neither the refused password nor the accepted one may appear; the trace records only that
  // something was given.
  EXPECT_EQ(first.trace.find("segredo"), std::string::npos);
  EXPECT_EQ(first.trace.find("gafanho"), std::string::npos);
  EXPECT_NE(first.trace.find("ask: Senha -> given\nplain: Você não sabe a senha...\n"),
            std::string::npos);
}

}  // namespace
}  // namespace zimbral
