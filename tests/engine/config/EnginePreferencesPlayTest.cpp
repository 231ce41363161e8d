// Stored preferences on the real engine: what is looked at is what libmpv has in the end, and what a grabbed
// picture shows, never what was handed over.
#include "play/OwnEngine.h"
#include "play/TestClips.h"
#include "support/Eventually.h"
#include "support/TestLog.h"

#include "core/ApplicationInfoManager.h"
#include "core/SettingsKeys.h"
#include "core/SettingsManager.h"
#include "player/EnginePreferences.h"
#include "player/QPlayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <cmath>

namespace {

class EnginePreferencesPlay : public testing::Test {
protected:
    void SetUp() override
    {
        qputenv("ORBIX_VO", "null");
        qputenv("ORBIX_AO", "null");
        m_player = std::make_unique<QPlayer>(std::make_unique<OwnEngine>(), &m_settings);
        m_widget.resize(640, 360);
        m_player->setVideoParent(&m_widget, 1);
        ASSERT_TRUE(m_player->ensureTool());
        m_tool = OwnEngine::tool();
        ASSERT_NE(m_tool, nullptr);
    }
    void TearDown() override { m_player.reset(); }

    void set(const char *key, const QVariant &value) { m_settings.setValue(QLatin1String(key), value); }

    void open(const char *clip)
    {
        m_player->setSource(QString::fromStdString(TestClips::path(clip)));
        m_player->setSourceType(libvp::VD_Item_File);
        m_player->openFile();
        ASSERT_EVENTUALLY(m_player->isPlaying());
    }

    // libmpv takes settings over at its next turn and tells nobody.
    bool has(const char *property, const std::function<bool(const MpvValue &)> &wanted)
    {
        return QTest::qWaitFor([&] { return wanted(m_tool->readProperty(property)); }, Eventually::WaitMs);
    }
    bool has(const char *property, const MpvValue &wanted)
    {
        return has(property, [&](const MpvValue &value) { return value == wanted; });
    }
    bool near(const char *property, double wanted)
    {
        return has(property,
                   [wanted](const MpvValue &value) { return std::abs(value.number(-1e9) - wanted) < 0.01; });
    }

    QImage grab(bool withSubtitles = false)
    {
        QImage picture;
        QObject context;
        QObject::connect(m_player.get(), &QPlayer::sig_shotScreen, &context,
                         [&] { picture = m_player->lastScreenshot().copy(); });
        EXPECT_TRUE(m_player->takeScreenshot(withSubtitles ? 1 : 0, 0, 0));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !picture.isNull(); }, Eventually::WaitMs));
        return picture;
    }

    QTemporaryDir m_folder;
    SettingsManager m_settings{m_folder.filePath(QStringLiteral("config.ini"))};
    QWidget m_widget;
    std::unique_ptr<QPlayer> m_player;
    PlayTool *m_tool = nullptr;
};

} // namespace

TEST_F(EnginePreferencesPlay, VideoChoicesAreInForceInThePlayThatFollows)
{
    set(SettingsKeys::PC_EnableHardware, false);
    set(SettingsKeys::PC_EnableHDR, true);
    set(SettingsKeys::PC_SDRMode, 1);
    set(SettingsKeys::PC_SDRValue, 75);
    set(SettingsKeys::PC_ColorMode, 2);
    EnginePreferences(m_settings, *m_player).applyAll();
    open("plain.mp4");
    EXPECT_TRUE(has("hwdec", "no"));
    EXPECT_TRUE(has("tone-mapping", "hable"));
    EXPECT_TRUE(has("target-peak", [](const MpvValue &value) { return value.integer() == 102; }));
    EXPECT_TRUE(has("video-output-levels", "limited"));
}

TEST_F(EnginePreferencesPlay, LibmpvTakesEachOfThem)
{
    EnginePreferences preferences(m_settings, *m_player);
    preferences.applyAll();
    open("plain.mp4");
    set(SettingsKeys::PC_Speaker, 2);
    set(SettingsKeys::PC_OverrideAss, true);
    set(SettingsKeys::PC_OutLine, true);
    preferences.applyAll();
    EXPECT_TRUE(has("sub-ass-override", "force"));
    QFile log(ApplicationInfoManager::instance()->logFolder() + "/Orbix.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray lines = log.readAll();
    EXPECT_TRUE(lines.contains("[Play] started")) << "it is this play's log";
    EXPECT_FALSE(lines.contains("[Engine] property")) << lines.toStdString();
    EXPECT_FALSE(lines.contains("[Engine] option")) << lines.toStdString();
}

TEST_F(EnginePreferencesPlay, ASaveWhileAPlayRunsChangesIt)
{
    EnginePreferences preferences(m_settings, *m_player);
    preferences.applyAll();
    open("plain.mp4");
    EXPECT_TRUE(has("hwdec", "auto-safe"));
    EXPECT_TRUE(has("video-output-levels", "full"));
    EXPECT_TRUE(has("tone-mapping", "auto"));
    set(SettingsKeys::PC_EnableHardware, false);
    set(SettingsKeys::PC_ColorMode, 0);
    set(SettingsKeys::PC_SDRMode, 3);
    preferences.applyVideo();
    EXPECT_TRUE(has("hwdec", "no"));
    EXPECT_TRUE(has("video-output-levels", "limited"));
    EXPECT_TRUE(has("tone-mapping", "bt.2390"));
    set(SettingsKeys::PC_ColorMode, 1);
    preferences.applyVideo();
    EXPECT_TRUE(has("video-output-levels", "full"));
}

TEST_F(EnginePreferencesPlay, HdrIsToneMappedOrPassedOn)
{
    EnginePreferences preferences(m_settings, *m_player);
    preferences.applyAll();
    open("hdr.mkv");
    EXPECT_TRUE(has("target-trc", "auto"));
    set(SettingsKeys::PC_EnableHDR, false);
    preferences.applyVideo();
    EXPECT_TRUE(has("target-trc", "pq"));
    EXPECT_TRUE(has("target-prim", "bt.2020"));
    set(SettingsKeys::PC_HDRMode, 1);
    preferences.applyVideo();
    EXPECT_TRUE(has("target-trc", "auto"));
}

TEST_F(EnginePreferencesPlay, AudioChoicesAreInForce)
{
    const QList<PlayerAudioDevice> devices = m_player->audioDevices();
    ASSERT_FALSE(devices.isEmpty());
    set(SettingsKeys::PC_DefaultAudioDeviceName, devices.last().name);
    set(SettingsKeys::PC_Speaker, 1);
    set(SettingsKeys::PC_VolumeAmplification, 60);
    set(SettingsKeys::PC_AudioOffset, -3);
    set(SettingsKeys::PC_PassThrough, true);
    EnginePreferences preferences(m_settings, *m_player);
    preferences.applyAll();
    m_player->setVolume(1);
    open("plain.mp4");
    EXPECT_EQ(m_player->currentAudioDevice(), devices.last().name);
    EXPECT_TRUE(has("audio-channels", "5.1,stereo"));
    EXPECT_TRUE(near("audio-delay", -3));
    EXPECT_TRUE(near("volume", 100 * std::cbrt(std::pow(10.0, 6 / 20.0))));
    EXPECT_TRUE(near("audio-delay", -3));
    // No sound device of a machine without sound has a digital connection: nothing goes out compressed.
    if (devices.last().connection <= libvp::VD_Connection_Analog) {
        EXPECT_TRUE(has("audio-spdif", ""));
        EXPECT_EQ(m_player->passThrough(), 0);
    }
}

TEST_F(EnginePreferencesPlay, ADeviceThatIsGoneAndAnEmptyOneLeaveSound)
{
    set(SettingsKeys::PC_DefaultAudioDeviceName, QStringLiteral("Pulled out"));
    EnginePreferences(m_settings, *m_player).applyAll();
    const QString taken = m_player->currentAudioDevice();
    EXPECT_FALSE(taken.isEmpty());
    EXPECT_FALSE(m_player->setAudioOutput(false, QString()));
    EXPECT_FALSE(m_player->setAudioOutput(true, QStringLiteral("Pulled out")));
    EXPECT_EQ(m_player->currentAudioDevice(), taken);
    EXPECT_EQ(m_player->passThrough(), 0);
    open("plain.mp4");
    EXPECT_TRUE(has("current-ao", "null"));
}

TEST_F(EnginePreferencesPlay, SubtitleChoicesAreInForce)
{
    set(SettingsKeys::PC_Font, QStringLiteral("DejaVu Serif"));
    set(SettingsKeys::PC_Charset, QStringLiteral("Cyrillic"));
    set(SettingsKeys::PC_FontSize, 40);
    set(SettingsKeys::PC_FontPosition, QStringLiteral("Top"));
    set(SettingsKeys::PC_OverrideAss, true);
    set(SettingsKeys::PC_Bold, true);
    set(SettingsKeys::PC_Italic, false);
    set(SettingsKeys::PC_OutLine, true);
    set(SettingsKeys::PC_FontColor, QStringLiteral("#ff8000"));
    set(SettingsKeys::PC_OutLineColor, QStringLiteral("#102030"));
    set(SettingsKeys::PC_SubtitleOffset, 5);
    EnginePreferences(m_settings, *m_player).applyAll();
    open("tracks.mkv");
    EXPECT_TRUE(has("sub-font", "DejaVu Serif"));
    EXPECT_TRUE(has("sub-codepage", "cp1251"));
    EXPECT_TRUE(near("sub-font-size", 100));
    EXPECT_TRUE(has("sub-align-y", "top"));
    EXPECT_TRUE(has("sub-ass-override", "force"));
    EXPECT_TRUE(has("sub-bold", true));
    EXPECT_TRUE(has("sub-italic", false));
    EXPECT_TRUE(near("sub-border-size", 3));
    EXPECT_TRUE(has("sub-color", "#FFFF8000"));
    EXPECT_TRUE(has("sub-border-color", "#FF102030"));
    EXPECT_TRUE(near("sub-delay", 2.5));
}

TEST_F(EnginePreferencesPlay, TheFirstRunIsReadableSubtitles)
{
    EnginePreferences(m_settings, *m_player).applyAll();
    open("tracks.mkv");
    EXPECT_TRUE(has("sub-codepage", "auto"));
    EXPECT_TRUE(near("sub-font-size", 55));
    EXPECT_TRUE(has("sub-align-y", "bottom"));
    EXPECT_TRUE(has("sub-color", "#FFFFFFFF"));
    EXPECT_TRUE(near("sub-delay", 0));
}

TEST_F(EnginePreferencesPlay, SubtitlesAreDrawnInTheChosenColorAndPlace)
{
    set(SettingsKeys::PC_FontSize, 60);
    set(SettingsKeys::PC_FontColor, QStringLiteral("#00ff00"));
    EnginePreferences preferences(m_settings, *m_player);
    preferences.applyAll();
    open("red.mp4");
    m_player->togglePause();
    ASSERT_EVENTUALLY(m_player->isPaused());
    ASSERT_GE(m_player->addSubtitle(QString::fromStdString(TestClips::path("dark.srt"))), 0);
    const auto greenRows = [this] {
        // First and last row with text.
        const QImage picture = grab(true);
        QPair<int, int> rows(-1, -1);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor color = picture.pixelColor(x, y);
                if (color.green() > 180 && color.red() < 90)
                    rows = {rows.first < 0 ? y : rows.first, y};
            }
        }
        return rows;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return greenRows().first > 90; }, Eventually::WaitMs))
        << "at the bottom";
    set(SettingsKeys::PC_FontPosition, QStringLiteral("Top"));
    preferences.applySubtitle();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto rows = greenRows();
            return rows.first >= 0 && rows.second < 90;
        },
        Eventually::WaitMs))
        << "at the top";
}

TEST_F(EnginePreferencesPlay, ASubtitleFileBesideTheSourceShows)
{
    const QString film = m_folder.filePath(QStringLiteral("film.mp4"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(TestClips::path("plain.mp4")), film));
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("texts")));
    TestClips::write(m_folder.filePath(QStringLiteral("texts/film.en.srt")).toStdString(),
                     "1\n00:00:00,000 --> 00:00:09,500\nbeside\n");
    set(SettingsKeys::PC_SubtitlePath, m_folder.filePath(QStringLiteral("texts")));
    EnginePreferences(m_settings, *m_player).applyAll();
    m_player->setSource(film);
    m_player->setSourceType(libvp::VD_Item_File);
    m_player->openFile();
    ASSERT_EVENTUALLY(m_player->isPlaying());
    EXPECT_TRUE(has("sub-text", "beside"));
    QList<PlayerSubtitleTrack> tracks;
    ASSERT_TRUE(m_player->subtitleTracks(&tracks));
    ASSERT_EQ(tracks.size(), 1);
    EXPECT_EQ(tracks[0].language, QStringLiteral("eng"));
    EXPECT_TRUE(tracks[0].isExternal);
}

TEST_F(EnginePreferencesPlay, TheProxyIsInForce)
{
    m_settings.setProxyEnable(true);
    m_settings.setProxyType(1);
    m_settings.setProxyHost(QStringLiteral("proxy.example"));
    m_settings.setProxyPort(QStringLiteral("3128"));
    m_settings.setProxyUserName(QStringLiteral("me"));
    m_settings.setProxyPasswd(QStringLiteral("wo:rd"));
    EnginePreferences preferences(m_settings, *m_player);
    preferences.applyAll();
    open("plain.mp4");
    EXPECT_TRUE(has("http-proxy", "http://me:wo%3Ard@proxy.example:3128"));
    m_settings.setProxyEnable(false);
    preferences.applyProxy();
    EXPECT_TRUE(has("http-proxy", ""));
}

TEST_F(EnginePreferencesPlay, AStoredShaderIsLoadedAndOneThatVanishedLeavesAPicture)
{
    const QString shader = m_folder.filePath(QStringLiteral("own.fx"));
    TestClips::write(shader.toStdString(),
                     "//!HOOK MAIN\n//!BIND HOOKED\nvec4 hook() { return HOOKED_tex(HOOKED_pos); }\n");
    EnginePreferences preferences(m_settings, *m_player);
    preferences.applyShader(shader);
    preferences.applyAll();
    open("red.mp4");
    EXPECT_TRUE(has("glsl-shaders", MpvList{shader.toStdString()}));
    EXPECT_EQ(m_player->customShader(), shader);
    m_player->stop();
    ASSERT_TRUE(QFile::remove(shader));
    open("red.mp4");
    const QColor color = grab().pixelColor(100, 90);
    EXPECT_GT(color.red(), 180);
    EXPECT_LT(color.green(), 80);
    EXPECT_FALSE(m_player->setCustomShader(shader));
}

TEST_F(EnginePreferencesPlay, RubbishInEveryKeyLeavesAPictureAndSound)
{
    const QByteArray rubbish = QByteArray("\x00\x01\xFF;quit", 8);
    for (const char *key : {SettingsKeys::PC_EnableHardware,
                            SettingsKeys::PC_EnableHDR,
                            SettingsKeys::PC_SDRMode,
                            SettingsKeys::PC_SDRValue,
                            SettingsKeys::PC_HDRMode,
                            SettingsKeys::PC_ColorMode,
                            SettingsKeys::PC_DefaultAudioDeviceName,
                            SettingsKeys::PC_Speaker,
                            SettingsKeys::PC_VolumeAmplification,
                            SettingsKeys::PC_AudioOffset,
                            SettingsKeys::PC_PassThrough,
                            SettingsKeys::PC_AC3,
                            SettingsKeys::PC_DTS,
                            SettingsKeys::PC_TrueHD,
                            SettingsKeys::PC_Font,
                            SettingsKeys::PC_Charset,
                            SettingsKeys::PC_FontSize,
                            SettingsKeys::PC_FontPosition,
                            SettingsKeys::PC_OverrideAss,
                            SettingsKeys::PC_Bold,
                            SettingsKeys::PC_Italic,
                            SettingsKeys::PC_OutLine,
                            SettingsKeys::PC_FontColor,
                            SettingsKeys::PC_OutLineColor,
                            SettingsKeys::PC_SubtitleOffset,
                            SettingsKeys::PC_SubtitlePath,
                            SettingsKeys::PC_RegionCode,
                            SettingsKeys::PC_CustomShader,
                            SettingsKeys::PC_ProxyEnable,
                            SettingsKeys::PC_ProxyType,
                            SettingsKeys::PC_ProxyHost,
                            SettingsKeys::PC_ProxyPort})
        set(key, rubbish);
    EnginePreferences(m_settings, *m_player).applyAll();
    open("red.mp4");
    EXPECT_GT(grab().pixelColor(100, 90).red(), 180);
    EXPECT_TRUE(has("tone-mapping", "auto"));
    EXPECT_TRUE(has("video-output-levels", "full"));
    EXPECT_TRUE(has("http-proxy", ""));
    EXPECT_GT(TestLog::infoLines().filter(QStringLiteral("[Engine config]")).size(), 10);
}
