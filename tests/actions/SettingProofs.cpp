#include "SettingProofs.h"

#include "core/SettingsKeys.h"
#include "pc/NormalMainWindow.h"
#include "player/QPlayer.h"
#include "settings/SettingTables.h"

#include <QFile>
#include <QFontDatabase>

namespace {

using namespace SettingsKeys;
using When = SettingProof::When;

constexpr char kYes[] = "yes";
constexpr char kNo[] = "no";

ActionRig::Read property(const char *name)
{
    return [name](ActionRig &rig) { return rig.property(name); };
}

QString windowWidth(ActionRig &rig)
{
    return QString::number(rig.window().width());
}

QString subtitleCount(ActionRig &rig)
{
    return QString::number(rig.player().subtitleCount());
}

QString usesProxy(ActionRig &)
{
    return QLatin1String(ActionRig::settings().proxyEnable() ? kYes : kNo);
}

std::vector<SettingProof> firstPass(const ActionRig &rig)
{
    const QString family = QFontDatabase().families().value(0);
    return {
        {PC_Language, "GER"},
        {launchModeVersion6, 2},
        {PC_WindowSize, "Always match to the original video size", windowWidth, "480", When::NextSource},
        {PC_LogPath, rig.path(QStringLiteral("log"))},
        {PC_AutoPlay, false}, // seen by a disc that comes in: DiscArrivalTest
        {PC_PausePlay, true},
        {PC_ShowProgress, false},
        {PC_RememberPosition, true},
        {PC_DisableScreenSaver, false},
        {PC_MultipleInstance, true},
        {PC_CheckUpdate, false},

        {PC_DVDPlayMode, true},
        {PC_MenuLanguage, "FRA"},
        {PC_AudioLanguage, "GER", property("aid"), "2", When::NextSource},
        {PC_SubtitleLanguage, "FRA", property("sid"), "3", When::NextSource},
        {PC_PlayStateTip, false},

        {PC_EnableHardware, false, property("hwdec"), kNo},
        {PC_HDRMode, 1},
        {PC_SDRMode, 2, property("tone-mapping"), "mobius"},
        {PC_SDRValue, 75, property("target-peak"), "102"},
        {PC_ColorMode, 0, property("video-output-levels"), "limited"},

        {SettingTables::OutputMode, int(SettingTables::OutputOptical)},
        {PC_DefaultAudioDeviceName, "Receiver", property("audio-device"), "alsa/iec958"},
        {PC_PassThrough, true, property("audio-spdif"), "dts", When::AtOnce,
         int(SettingTables::OutputOptical)},
        {PC_AC3, false},
        {PC_DTS, true},
        {PC_TrueHD, true},
        {PC_Speaker, 1, property("audio-channels"), "5.1,stereo"},
        {PC_VolumeAmplification, 60, property("volume"), "125.893"},
        {PC_AudioOffset, -3, property("audio-delay"), "-3.000"},

        {PC_Font, family, property("sub-font"), family},
        {PC_Charset, "1251", property("sub-codepage"), "cp1251"},
        {PC_FontSize, 40, property("sub-font-size"), "100.000"},
        {PC_FontPosition, "Top", property("sub-align-y"), "top"},
        {PC_FontColor, "#ff8000", property("sub-color"), "#FFFF8000"},
        {PC_OutLineColor, "#102030", property("sub-border-color"), "#FF102030"},
        {PC_Bold, true, property("sub-bold"), kYes},
        {PC_Italic, false, property("sub-italic"), kNo},
        {PC_OutLine, true, property("sub-border-size"), "3.000"},
        {PC_OverrideAss, true, property("sub-ass-override"), "force"},
        {PC_SubtitlePath, rig.path(QStringLiteral("texts")), subtitleCount, "4", When::NextSource},
        {PC_SubtitleOffset, 5, property("sub-delay"), "2.500"},

        {PC_RegionCode, 2},
        {PC_EnableBD, false},
        {PC_SkipFBI, true},
        // Now that the simple mode is not needed any more.
        {PC_BDPlayMode, true},
        {PC_JumpToMenu, true},

        {SettingTables::ProxyChoice, int(SettingTables::ManualProxy), usesProxy, kYes},
        {PC_ProxyType, int(SettingTables::ProxySocks)},
        {PC_ProxyHost, "proxy.example"},
        {PC_ProxyPort, "3128"},
        {PC_ProxyUserName, "me"},
        {PC_ProxyPasswd, "wo:rd"},

        {PC_SnapShotPath, rig.path(QStringLiteral("shots"))},
        {PC_SnapShotType, ".BMP"},
        {PC_SaveToDipboard, false},
    };
}

} // namespace

std::vector<SettingPass> SettingProofs::passes(const ActionRig &rig)
{
    const ActionRig::Read stereo = property("vf");
    const QString board = QStringLiteral("stereo3d:sbsr:chl");
    constexpr When Next = When::NextSource;
    return {
        {"each once", "film.mkv", firstPass(rig), "tracks.mkv"},
        {"the picture of HDR as it is, and a proxy of the other kind",
         "hdr.mkv",
         {{PC_HDRMode, 0},
          {PC_EnableHDR, false, property("target-trc"), "pq"},
          {PC_ProxyType, int(SettingTables::ProxyHttp), property("http-proxy"),
           "http://me:wo%3Ard@proxy.example:3128"}}},
        {"the picture of HDR brought down",
         "hdr.mkv",
         {{PC_EnableHDR, true}, {PC_HDRMode, 1, property("target-trc"), "auto"}, {PC_EnableHDR, false}}},
        {"3D", "sbs.mkv", {{PC_3DMode, 2, stereo, board, Next}, {PC_MoveDirection, 1, stereo, board, Next}}},
        {"3D off", "sbs.mkv", {{PC_PlayIn3D, false, stereo, "", Next}}},
        {"3D of what is flat", "sbs.mkv", {{PC_ConvertTo3D, true, stereo, board, Next}}},
        {"no 3D at all", "sbs.mkv", {{PC_3DEngine, false, stereo, "", Next}}},
    };
}

std::vector<const char *> SettingProofs::withoutAMeans()
{
    // The library is the media server's, and no desktop gives its files to a program that is not installed.
    return {PC_EnableAdultContent, EnableFileAssociation};
}

void SettingProofs::makeSoundDevices(const QString &folder)
{
    QFile file(folder + QStringLiteral("/sound.conf"));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write("pcm.!default { type null hint { show on description \"Speakers\" } }\n"
               "pcm.iec958 { type null hint { show on description \"Receiver\" } }\n");
    file.close();
    qputenv("ALSA_CONFIG_PATH", file.fileName().toLocal8Bit());
}
