#include "art/UiArt.h"
#include "core/GameDataCenter.h"
#include "platform/ui/ArtSource.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

// The benchmarks and tools build a data center without booting, so without the UI art
// installed; the partner creatives must still be found among the game's clips.
TEST(PromoConfigTest, TheConfigurationLoadsWithoutTheUiArtInstalled) {
    InstallArtSource({});
    auto assets = GameDataCenter::LoadConfigAssets();
    InstallGameArt();
    ASSERT_TRUE(assets) << assets.ErrorText();
    EXPECT_TRUE(assets->promoConfig);
}

}  // namespace
}  // namespace vm
