/*
 * Ends a run once, as won or fallen. Win, Fall and DoorTaken all go through End, whose flag lets
 * only the first one publish its result.
 */
#include "presentation/end_of_run.h"

#include "platform/reflect.h"
#include "runmap/node_object.h"

namespace yg {

void EndOfRun::End(const std::string& text, Signal<>& signal) {
  // The flag is set before anything is published, so a listener that calls Win or Fall in turn
  // stops here.
  if (*over_) return;
  *over_ = true;
  // The text goes first, so whoever reacts to ended already reads the right outcome.
  if (SharedValue<std::string>* o = outcome.Get()) o->SetValue(text);
  if (SharedValue<bool>* e = ended.Get()) e->SetValue(true);
  signal.Invoke();
}

void EndOfRun::Win() { End(victoryText, onVictory); }

void EndOfRun::Fall() { End(defeatText, onDefeat); }

void EndOfRun::DoorTaken(int) {
  const NodeObject* player = playerNode.Get();
  // A missing player or node is not a win, and the door's index plays no part.
  if (player && player->node && player->node->outgoingPoints.empty()) Win();
}

void EndOfRun::Describe(KindBuilder<EndOfRun>& k) {
  k.Field("playerNode", &EndOfRun::playerNode);
  k.Field("outcome", &EndOfRun::outcome);
  k.Field("ended", &EndOfRun::ended);
  k.Field("victoryText", &EndOfRun::victoryText);
  k.Field("defeatText", &EndOfRun::defeatText);
  k.Field("onVictory", &EndOfRun::onVictory);
  k.Field("onDefeat", &EndOfRun::onDefeat);
  k.Op("Win", &EndOfRun::Win);
  k.Op("Fall", &EndOfRun::Fall);
  k.Op("DoorTaken", &EndOfRun::DoorTaken);
}

}  // namespace yg
