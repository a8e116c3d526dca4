#include "presentation/table_driver.h"

namespace zimbral {

void TableDriver::LooksFollow::Happened(const Event& event, const Table& table) {
  FollowEvent(looks_, event);
  next_.Happened(event, table);
}

bool TableDriver::Act(Action action, EventSink& events) {
  LooksFollow follow(looks_, events);
  if (!table_.Apply(action, deals_, follow)) return false;
  LetComputerAct(table_, *computer_, deals_, follow);
  return true;
}

void TableDriver::RunStep(RuleStep step, int a, int b, EventSink& events) {
  LooksFollow follow(looks_, events);
  table_.RunStep(step, a, b, deals_, follow);
  LetComputerAct(table_, *computer_, deals_, follow);
}

}  // namespace zimbral
