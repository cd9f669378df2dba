#pragma once
// Seam<Interface>: how a lower layer of the game calls a higher one. The higher side implements
// `Interface`; the composition root wires the seam once at boot to a function that finds the
// implementation in the main scene (usually through its Instance(), so a destroyed one reads as
// missing). Callers ask Get() at the moment of the call and keep nothing:
//
//   if (TutorialMoments* tutor = Seam<TutorialMoments>::Get()) tutor->SendStepTutor(5);
//
// Unwired, or when the implementation is gone, Get() is null and the caller does nothing.
// Tests wire their own implementation and Reset() after.

#include <functional>
#include <utility>

namespace vm {

template <class Interface>
class Seam {
  public:
    static Interface* Get() { return find_ ? find_() : nullptr; }
    static void Wire(std::function<Interface*()> find) { find_ = std::move(find); }
    static void Reset() { find_ = {}; }

  private:
    static inline std::function<Interface*()> find_;
};

}  // namespace vm
