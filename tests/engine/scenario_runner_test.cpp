// The scenario runner's own contract: exit statuses, messages naming the
// line, and a trace that never holds a typed password.
#include <gtest/gtest.h>

#include <sstream>

#include "scenario.h"

namespace zimbral {
namespace {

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
  };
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
  EXPECT_EQ(outcome.status, kScenarioFailed);
  EXPECT_NE(outcome.errors.find("line 3: expected CompScore 3, found 0"), std::string::npos);

  outcome = RunFile("start\nset UserScore 12\nanswer Venha\ncall DealNewHand\n");
  EXPECT_EQ(outcome.status, kScenarioFailed);
  EXPECT_NE(outcome.errors.find("line 4: no fitting answer queued for the dialog Jogar Novamente?"),
            std::string::npos)
      << outcome.errors;
}

TEST(ScenarioRunner, SeededFilesReplayAlikeAndPasswordsStayOutOfTheTrace) {
  const std::string file =
      "seed 7\nstart\nanswer password segredo\nkey F9\nanswer password pequeno gafanho\nkey F9\n"
      "expect mCarta01.ShowDeck 0\n";
  const Outcome first = RunFile(file);
  const Outcome second = RunFile(file);
  EXPECT_EQ(first.status, kScenarioPassed) << first.errors;
  EXPECT_EQ(first.trace, second.trace);
  EXPECT_EQ(first.trace.find("segredo"), std::string::npos);
  EXPECT_EQ(first.trace.find("gafanho"), std::string::npos);
  EXPECT_NE(first.trace.find("ask: Senha -> given\nplain: Você não sabe a senha...\n"),
            std::string::npos);
}

}  // namespace
}  // namespace zimbral
