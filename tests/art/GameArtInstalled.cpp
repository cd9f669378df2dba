// The game's tests see the UI atlas the game boots with: its art is installed when the test
// program loads, before any test builds an atlas.
#include "art/UiArt.h"

namespace vm {
namespace {

const bool installed = [] {
    InstallGameArt();
    return true;
}();

}  // namespace
}  // namespace vm
