#pragma once
// InstalledService: the one installed implementation of a service interface, or a local
// stand-in made on first use. Same shape as AdMediation::Get/Install.
//
//   SocialSdk::Get().ActivateApp();
//   SocialSdk::Install(std::make_unique<MyRealSdk>());   // returns the one it replaces
//
// Main thread only.

#include <memory>
#include <utility>

namespace vm {

template <class Interface, class Local>
class InstalledService {
  public:
    [[nodiscard]] static Interface& Get() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<Local>();
        return *slot;
    }
    // Installing null makes the next Get build the local stand-in again.
    static std::unique_ptr<Interface> Install(std::unique_ptr<Interface> next) {
        return std::exchange(Slot(), std::move(next));
    }

  private:
    static std::unique_ptr<Interface>& Slot() {
        static std::unique_ptr<Interface> slot;
        return slot;
    }
};

}  // namespace vm
