// Installs the tests' art source when the test program loads, before any test reaches
// SpriteAtlas::Shared.
#include "TestArt.h"

namespace vm::test {
namespace {

const bool installed = [] {
    InstallArtSource(TestArtSource());
    return true;
}();

}  // namespace
}  // namespace vm::test
