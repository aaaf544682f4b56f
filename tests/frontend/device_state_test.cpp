// The device state each initialisation leaves for its frames, from a fresh device.
#include <gtest/gtest.h>

#include "frontend/frontend.h"
#include "platform/graphics/internal.h"
#include "tests/frontend/scene_test_support.h"

namespace {

struct StateCase {
    const char* Scene;
    void (*Init)();
    bool Flat;     // depth test, dithering, lighting and filtering off
    uint32_t Fvf;  // 0: left as it was
};

TEST(FrontEndState, EachInitialisationSetsWhatItsFramesRelyOn) {
    const StateCase cases[] = {
        {"title", TitleInit, true, FVF_SCREEN_TEX},
        {"settings", SettingsInit, false, FVF_SCREEN_TEX},
        {"tutorial", TutorialInit, true, 0},
    };
    for (const StateCase& c : cases) {
        ResetDeviceState(800, 600);
        const DeviceState fresh = *GetDeviceState();
        c.Init();
        const DeviceState& s = *GetDeviceState();
        EXPECT_EQ(s.AlphaOp, TEXOP_SELECTARG1) << c.Scene;
        EXPECT_EQ(s.AlphaArg1, TEXARG_TEXTURE) << c.Scene;
        EXPECT_EQ(s.AlphaArg2, TEXARG_CURRENT) << c.Scene;
        EXPECT_EQ(s.AlphaBlendEnable, 1u) << c.Scene;
        EXPECT_EQ(s.SrcBlend, BLEND_SRCALPHA) << c.Scene;
        EXPECT_EQ(s.DestBlend, BLEND_INVSRCALPHA) << c.Scene;
        EXPECT_EQ(s.Fvf, c.Fvf ? c.Fvf : fresh.Fvf) << c.Scene;
        // The settings leave these as the title set them.
        EXPECT_EQ(s.ZEnable, c.Flat ? ZBUFFER_FALSE : fresh.ZEnable) << c.Scene;
        EXPECT_EQ(s.DitherEnable, c.Flat ? 0u : fresh.DitherEnable) << c.Scene;
        EXPECT_EQ(s.Lighting, c.Flat ? 0u : fresh.Lighting) << c.Scene;
        EXPECT_EQ(s.MinFilter, c.Flat ? FILTER_NONE : fresh.MinFilter) << c.Scene;
        EXPECT_EQ(s.MagFilter, c.Flat ? FILTER_NONE : fresh.MagFilter) << c.Scene;
        EXPECT_EQ(s.MipFilter, FILTER_NONE) << c.Scene;
    }
    ResetFrontEnd();
}

}  // namespace
