#pragma once
// FinishRoom: the finish point of the finish room. The hero (layer 3) stepping in ends the
// level once: analytics, the run's finish (ManagerDung::FinishRun), and one second later the
// results window.

#include "platform/engine/Component.h"
#include "platform/tween/TweenHandle.h"

namespace vm {

class FinishRoom : public Component {
  public:
    void OnTriggerEnter(Collider& other) override;
    void Finish();

    bool isCompleteDung = false;
    bool isFinishing = false;  // Finish ran; the results window follows

  private:
    TweenHandle resultsCall_;
};

}  // namespace vm
