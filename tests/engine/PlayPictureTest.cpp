#include "play/PlayRig.h"
#include "play/TestClips.h"

#include "engine/PictureOptions.h"
#include "engine/SubtitleStyle.h"

#include <gtest/gtest.h>

using namespace libvp;

namespace {

class PlayPicture : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_rig.open(TestClips::path("plain.mp4"))); }

    bool has(const char *name, const MpvValue &value) { return m_rig.waitForProperty(name, value); }
    bool near(const char *name, double wanted)
    {
        return m_rig.waitForProperty(
            name, [wanted](const MpvValue &value) { return std::abs(value.number(-1e9) - wanted) < 0.01; });
    }

    PlayRig m_rig;
};

TEST_F(PlayPicture, ViewModes)
{
    m_rig.tool->setViewMode(VD_View_4_3);
    EXPECT_TRUE(near("video-aspect-override", 4.0 / 3));
    EXPECT_EQ(m_rig.tool->viewMode(), VD_View_4_3);
    m_rig.tool->setViewMode(VD_View_16_9);
    EXPECT_TRUE(near("video-aspect-override", 16.0 / 9));
    m_rig.tool->setViewMode(VD_View_2_35);
    EXPECT_TRUE(near("video-aspect-override", 2.35));
    m_rig.tool->setViewMode(VD_View_FitWindow);
    EXPECT_TRUE(has("keepaspect", false));
    m_rig.tool->setViewMode(VD_View_FillWindow);
    EXPECT_TRUE(near("panscan", 1));
    EXPECT_TRUE(has("keepaspect", true));
    m_rig.tool->setViewMode(VD_View_Original);
    EXPECT_TRUE(has("video-unscaled", true) || has("video-unscaled", "yes"));
    EXPECT_TRUE(near("panscan", 0));
    m_rig.tool->setViewMode(VD_View_Default);
    EXPECT_TRUE(has("video-unscaled", false) || has("video-unscaled", "no"));
    m_rig.tool->setViewMode(8);
    m_rig.tool->setViewMode(-1);
    EXPECT_EQ(m_rig.tool->viewMode(), VD_View_Default);
}

TEST_F(PlayPicture, ZoomShiftAndRatioActInTheCustomModeAlone)
{
    m_rig.tool->setZoomAmount(2);
    m_rig.tool->setVerticalShift(-0.5f);
    m_rig.tool->setPixelRatio(0.5f);
    EXPECT_TRUE(near("video-zoom", 0));
    m_rig.tool->setViewMode(VD_View_Custom);
    EXPECT_TRUE(near("video-zoom", 1));
    EXPECT_TRUE(near("video-pan-y", -0.5));
    EXPECT_TRUE(near("video-aspect-override", 16.0 / 9 / 2));
    EXPECT_NEAR(m_rig.tool->displayAspect(), 16.0 / 9, 0.01) << "the source's own aspect stays";
    m_rig.tool->setViewMode(VD_View_Default);
    EXPECT_TRUE(near("video-zoom", 0));
}

TEST_F(PlayPicture, RatioHoldsForASourceOfAnotherAspect)
{
    m_rig.tool->setViewMode(VD_View_Custom);
    m_rig.tool->setPixelRatio(0.5f);
    ASSERT_TRUE(m_rig.open(TestClips::path("sbs.mkv")));
    EXPECT_TRUE(near("video-aspect-override", 640.0 / 180 / 2));
}

TEST_F(PlayPicture, RotationFlipsAndEqualizer)
{
    m_rig.tool->setRotation(3);
    EXPECT_TRUE(near("video-rotate", 270));
    m_rig.tool->setRotation(0);
    EXPECT_TRUE(near("video-rotate", 0));
    m_rig.tool->setFlipState(3);
    EXPECT_EQ(m_rig.tool->flipState(), 3);
    EXPECT_TRUE(m_rig.waitForProperty("vf", [](const MpvValue &value) { return value.list().size() == 2; }));
    EXPECT_TRUE(has("hwdec", "auto-copy-safe"));
    m_rig.tool->resetFlip();
    EXPECT_TRUE(m_rig.waitForProperty("vf", [](const MpvValue &value) { return value.list().empty(); }));
    m_rig.tool->setBrightness(100);
    EXPECT_TRUE(near("brightness", 100));
    m_rig.tool->setContrast(0);
    EXPECT_TRUE(near("contrast", -100));
    m_rig.tool->setSaturation(50);
    EXPECT_TRUE(near("saturation", 0));
}

TEST_F(PlayPicture, FlippedPictureIsFlipped)
{
    ASSERT_TRUE(m_rig.open(TestClips::path("sbs.mkv")));
    m_rig.play->togglePause();
    ASSERT_TRUE(m_rig.recorder->waitFor("Paused"));
    m_rig.tool->setFlipState(1);
    m_rig.play->seek(1, 1);
    ASSERT_TRUE(m_rig.recorder->waitForSeek(VD_Seek_End));
    ASSERT_TRUE(m_rig.tool->takeScreenshot(0, 0, 0));
    ASSERT_TRUE(m_rig.recorder->waitFor("Screenshot"));
    const unsigned char *left = m_rig.recorder->screenshot.data() + (90 * 640 + 100) * 4;
    EXPECT_LT(left[0], 60) << "cyan is on the left now";
    EXPECT_GT(left[1], 180);
}

TEST_F(PlayPicture, DeinterlaceFollowsTheSourceWhenAutomatic)
{
    m_rig.tool->setDeinterlaceMode(1);
    EXPECT_TRUE(has("deinterlace", false));
    m_rig.tool->setDeinterlaceMode(2);
    EXPECT_TRUE(has("deinterlace", true));
    m_rig.tool->setDeinterlaceMode(1);
    ASSERT_TRUE(m_rig.open(TestClips::path("interlaced.mpg")));
    EXPECT_TRUE(has("deinterlace", true));
    m_rig.tool->setDeinterlaceMode(0);
    EXPECT_TRUE(has("deinterlace", false));
}

TEST_F(PlayPicture, ToneCurvesRangeAndLuminance)
{
    const char *const curves[] = {"reinhard", "hable", "mobius", "bt.2390", "auto"};
    for (int curve = 0; curve < 5; ++curve) {
        m_rig.tool->setSDRMode(curve);
        EXPECT_TRUE(has("tone-mapping", curves[curve])) << curve;
    }
    ASSERT_TRUE(m_rig.tool->setBoolProperty("videoscreen.limitedrange", true));
    EXPECT_TRUE(has("video-output-levels", "limited"));
    ASSERT_TRUE(m_rig.tool->setBoolProperty("videoscreen.limitedrange", false));
    EXPECT_TRUE(has("video-output-levels", "full"));
    ASSERT_TRUE(m_rig.tool->setIntProperty("videoscreen.sdrvalue", 75));
    EXPECT_TRUE(
        m_rig.waitForProperty("target-peak", [](const MpvValue &value) { return value.integer() == 102; }));
    ASSERT_TRUE(m_rig.tool->setIntProperty("videoscreen.sdrvalue", 50));
    EXPECT_TRUE(has("target-peak", "auto"));
}

TEST_F(PlayPicture, HardwareDecodingIsSwitched)
{
    EXPECT_TRUE(has("hwdec", "auto-safe"));
    m_rig.tool->enableHardwareDecoding(false);
    EXPECT_TRUE(has("hwdec", "no"));
}

TEST_F(PlayPicture, StereoPicturesAreJoined)
{
    ASSERT_TRUE(m_rig.open(TestClips::path("sbs.mkv")));
    m_rig.tool->set3DInputLayout(1);
    ASSERT_TRUE(m_rig.tool->setIntProperty("videoscreen.stereoscopicmode", 1));
    EXPECT_TRUE(m_rig.waitForProperty("vf", [](const MpvValue &value) { return value.list().empty(); }));
    m_rig.tool->set3DEngine(true);
    EXPECT_TRUE(m_rig.waitForProperty("video-out-params",
                                      [](const MpvValue &value) { return value.at("w").integer() == 320; }));
    ASSERT_TRUE(m_rig.tool->setIntProperty("videoscreen.stereoscopicmode", 9));
    EXPECT_TRUE(m_rig.waitForProperty("video-out-params",
                                      [](const MpvValue &value) { return value.at("w").integer() == 640; }));
    VD3DCapabilities capabilities;
    ASSERT_TRUE(m_rig.tool->threeDCapabilities(&capabilities));
    EXPECT_EQ(capabilities.words[0], 0x1Fu);
    EXPECT_FALSE(m_rig.tool->threeDCapabilities(nullptr));
}

TEST_F(PlayPicture, SubtitleStyleReachesLibmpv)
{
    m_rig.tool->setSubtitleFont("DejaVu Serif");
    EXPECT_TRUE(has("sub-font", "DejaVu Serif"));
    m_rig.tool->setSubtitleFont("");
    EXPECT_TRUE(has("sub-font", "sans-serif"));
    m_rig.tool->setSubtitleSize(40);
    EXPECT_TRUE(near("sub-font-size", 100));
    m_rig.tool->setSubtitleSize(0);
    EXPECT_TRUE(near("sub-font-size", 55));
    m_rig.tool->setSubtitlePosition(2, 0);
    EXPECT_TRUE(has("sub-align-y", "top"));
    m_rig.tool->setSubtitlePosition(1, 0);
    EXPECT_TRUE(has("sub-align-y", "bottom"));
    m_rig.tool->setSubtitleColor("#ff8000");
    EXPECT_TRUE(has("sub-color", "#FFFF8000"));
    m_rig.tool->setSubtitleColor("red; quit");
    EXPECT_FALSE(m_rig.tool->setStringProperty("subtitles.outlinecolor", "nonsense"));
    ASSERT_TRUE(m_rig.tool->setStringProperty("subtitles.outlinecolor", "#102030"));
    EXPECT_TRUE(has("sub-border-color", "#FF102030"));
    EXPECT_TRUE(has("sub-color", "#FFFF8000"));
    m_rig.tool->setSubtitleBold(true);
    EXPECT_TRUE(has("sub-bold", true));
    m_rig.tool->setSubtitleItalic(true);
    EXPECT_TRUE(has("sub-italic", true));
    m_rig.tool->setSubtitleOutline(false);
    EXPECT_TRUE(near("sub-border-size", 0));
    EXPECT_TRUE(near("sub-shadow-offset", 2)) << "readable on a bright picture all the same";
    m_rig.tool->setSubtitleOutline(true);
    EXPECT_TRUE(near("sub-border-size", 3));
    EXPECT_TRUE(near("sub-shadow-offset", 0));
    m_rig.tool->setSubtitleOverride(true);
    EXPECT_TRUE(has("sub-ass-override", "force"));
    m_rig.tool->setSubtitleOverride(false);
    EXPECT_TRUE(has("sub-ass-override", true) || has("sub-ass-override", "yes"));
    m_rig.tool->setSubtitleOffset(2.5f);
    EXPECT_TRUE(near("sub-delay", 2.5));
    m_rig.tool->setSubtitleVisible(false);
    EXPECT_TRUE(has("sub-visibility", false));
    EXPECT_FALSE(m_rig.tool->isSubtitleVisible());
}

TEST_F(PlayPicture, UnknownPropertiesAreRefused)
{
    EXPECT_FALSE(m_rig.tool->setBoolProperty("videoscreen.nothing", true));
    EXPECT_FALSE(m_rig.tool->setBoolProperty(nullptr, true));
    EXPECT_FALSE(m_rig.tool->setIntProperty("", 1));
    EXPECT_FALSE(m_rig.tool->setStringProperty("vf", "lavfi=x"));
    EXPECT_FALSE(m_rig.tool->setStringProperty("disc.drive.5", "x"));
    EXPECT_FALSE(m_rig.tool->setStringProperty("disc.drive.", "x"));
}

TEST_F(PlayPicture, ProxyIsTakenForHttpOnly)
{
    m_rig.tool->setProxy(1, "proxy.example", 8080, "us:er", "p@ss");
    EXPECT_TRUE(has("http-proxy", "http://us%3Aer:p%40ss@proxy.example:8080"));
    m_rig.tool->setProxy(2, "proxy.example", 1080, "", "");
    EXPECT_TRUE(has("http-proxy", ""));
    m_rig.tool->setProxy(1, "proxy.example", 8080, nullptr, nullptr);
    EXPECT_TRUE(has("http-proxy", "http://proxy.example:8080"));
    m_rig.tool->setProxy(0, nullptr, 0, nullptr, nullptr);
    EXPECT_TRUE(has("http-proxy", ""));
}

TEST_F(PlayPicture, LibmpvTakesNothingOfItsOwn)
{
    for (const char *name :
         {"config", "load-scripts", "osc", "ytdl", "input-default-bindings", "input-vo-keyboard",
          "input-cursor", "terminal", "ordered-chapters", "autoload-files", "load-unsafe-playlists",
          "access-references", "load-osd-console", "load-stats-overlay"})
        EXPECT_EQ(m_rig.tool->readProperty(name), MpvValue(false)) << name;
    EXPECT_EQ(m_rig.tool->readProperty("osd-level").integer(), 0);
}

TEST_F(PlayPicture, ShaderThatCannotBeReadIsRefused)
{
    EXPECT_FALSE(m_rig.tool->setCustomShader("/nowhere/x.glsl"));
    EXPECT_FALSE(m_rig.tool->setCustomShader(TestClips::scratchFolder().c_str()));
    const std::string shader = TestClips::scratchFolder() + "/a:b.glsl";
    TestClips::write(shader,
                     "//!HOOK MAIN\n//!BIND HOOKED\nvec4 hook() { return HOOKED_tex(HOOKED_pos); }\n");
    ASSERT_TRUE(m_rig.tool->setCustomShader(shader.c_str()));
    EXPECT_EQ(m_rig.tool->customShader(), shader);
    EXPECT_TRUE(has("glsl-shaders", MpvList{shader}));
    ASSERT_TRUE(m_rig.tool->setCustomShader(nullptr));
    EXPECT_STREQ(m_rig.tool->customShader(), "");
    EXPECT_TRUE(has("glsl-shaders", MpvList{}));
}

TEST_F(PlayPicture, WhatCannotBeHadDoesNothing)
{
    m_rig.tool->setRegion(2);
    m_rig.tool->setUiLanguage(0x407);
    m_rig.tool->forwardWindowMessage(0x200, 0, 0, 1, 1);
    m_rig.tool->forwardWindowMove(1, 1);
    m_rig.play->menuCommand(VD_Menu_Enter, 0, 0);
    m_rig.tool->resizeSurface(100, 100);
    EXPECT_EQ(m_rig.tool->discState('Q'), 0);
    EXPECT_FALSE(m_rig.tool->eject('Q'));
    VDDiscDisplayInfo info;
    EXPECT_FALSE(m_rig.tool->discDisplayInfo("Q", &info));
    EXPECT_FALSE(m_rig.tool->discDisplayInfo(nullptr, &info));
    EXPECT_TRUE(m_rig.play->isPlaying());
}

TEST(PlayPictureOptions, StereoLayouts)
{
    PlayPreferences preferences;
    preferences.stereoEngine = true;
    SourcePicture source;
    source.aspect = 16.0 / 9;
    const auto filter = [&](int input, int output, bool right) {
        preferences.stereoInput = input;
        preferences.stereoOutput = output;
        preferences.rightViewFirst = right;
        return PictureOptions::build(preferences, source)["vf"].text();
    };
    EXPECT_EQ(filter(1, 1, false), "stereo3d=sbs2l:arcd");
    EXPECT_EQ(filter(1, 2, true), "stereo3d=sbs2r:chl");
    EXPECT_EQ(filter(2, 3, false), "stereo3d=ab2l:irl");
    EXPECT_EQ(filter(2, 4, false), "stereo3d=ab2l:hdmi");
    EXPECT_EQ(filter(1, 9, false), "");
    EXPECT_EQ(filter(0, 1, false), "") << "a flat picture stays flat";
    source.stereo = "sbs2r";
    EXPECT_EQ(filter(0, 1, false), "stereo3d=sbs2r:arcd");
    source.aspect = 32.0 / 9;
    EXPECT_EQ(filter(1, 0, false), "stereo3d=sbsl:arcd");
    source.aspect = 8.0 / 9;
    EXPECT_EQ(filter(2, 1, false), "stereo3d=abl:arcd");
}

TEST(PlaySubtitleStyle, Charsets)
{
    EXPECT_EQ(SubtitleStyle::charset("0"), "auto");
    EXPECT_EQ(SubtitleStyle::charset(""), "auto");
    EXPECT_EQ(SubtitleStyle::charset("1251"), "cp1251");
    EXPECT_EQ(SubtitleStyle::charset("936"), "gb18030");
    EXPECT_EQ(SubtitleStyle::charset("65001"), "+utf-8");
    EXPECT_EQ(SubtitleStyle::charset("-3"), "auto");
    EXPECT_EQ(SubtitleStyle::charset("12x"), "auto");
    EXPECT_EQ(SubtitleStyle::charset("99999999999999999999"), "auto");
}

} // namespace
