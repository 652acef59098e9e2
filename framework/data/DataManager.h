#pragma once
// The framework's loader of content that does not ship in the scene: packed
// texts under "Data/", texts from the maker's web server, and images (and
// videos) downloaded once and then kept in a cache file; with small parsers
// (the compact date, enumeration members by name, file names from addresses)
// and two colour operations. One instance per engine context, placed in the
// scene; the wrappers and the text-cache routine start routines on it.
//
// Downloads go through the context's web client (platform/web): https only,
// and plain http to this machine when the scene's DataManager has
// allowInsecureLoopback on (test and sample servers; deployment content never
// sets it). A download succeeds only with a 2xx status; a text must be UTF-8
// and no HTML page (what a network's log-in portal answers), an image a PNG or
// JPEG of at most MaxImageSide pixels a side, a video a file that opens like a
// video container (whether it plays is for its player to find). A failed
// download is retried every second (the first failure logged, then every
// 60th). Cache files are written whole through a temporary file in their
// folder, which is created first; one routine at a time downloads to a given
// path (CacheClaim) and a second waits for it and then reads what it wrote. A
// cache file, once there, is used as it is; only a regular file counts as one
// (a folder or a named pipe at the path is no cache file).
//
// The video routine sets the source of an Engine::VideoPlayer (platform/video).
//
// Ownership: `result` buffers are shared between the caller and the routines
// that fill them, so a download outliving its caller writes into a buffer that
// is still alive. Routines run on the component the caller starts them on and
// end with it.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/data/EnumNames.h"
#include "platform/core/Callback.h"
#include "platform/core/Clock.h"
#include "platform/core/Fields.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Routine.h"
#include "platform/core/SingletonComponent.h"
#include "platform/graphics/Color.h"
#include "platform/ui/widgets/RawImage.h"
#include "platform/video/VideoPlayer.h"

namespace Quorvel::Standard {

class CacheClaim;

/// A growable text that a caller owns and watches while routines fill it.
using TextBuffer = std::shared_ptr<std::string>;

class DataManager final : public Engine::SingletonComponent<DataManager> {
public:
    static constexpr std::string_view TypeName = "DataManager";
    /// Size of the texture an image routine starts with, before a picture replaces it.
    static constexpr int InitialTextureSide = 512;
    /// The largest picture an image routine loads, in pixels a side.
    static constexpr int MaxImageSide = 4096;
    /// Attempts of LoadWebTextAndParseRoutine before it gives up.
    static constexpr int MaxParseAttempts = 11;
    /// Pause between two attempts of a download, in seconds of scaled game time.
    static constexpr float RetryPause = 1.0f;

    /// Lets the context's web client fetch plain http from this machine (127.0.0.1,
    /// localhost, ::1): for test and sample servers only. Off by default; when on
    /// it turns the client's setting on at Awake (it never turns it off).
    bool allowInsecureLoopback = false;

    static void Describe(Engine::FieldList<DataManager>& f);

    /// Takes the instance's place (see SingletonComponent) and applies allowInsecureLoopback.
    void Awake() override;

    // Parsing -------------------------------------------------------------------------
    /// The packed text "Data/" + `fileName` (no extension; Engine::TextResources).
    /// Missing, or not a plain resource name: logs the error "<fileName> : 파일 없음."
    /// and gives ""; empty: logs "<fileName> : 내용 없음." and gives "".
    [[nodiscard]] static std::string GetStringFromLocalText(std::string_view fileName);

    /// The member of T whose name, lower-cased, equals `value` trimmed of
    /// surrounding white space and lower-cased; the members are tried in
    /// ascending order of their values read as unsigned numbers, and with no
    /// match the first in that order is the answer. T needs an EnumNames table.
    template <typename T>
    [[nodiscard]] static T GetEnumFromString(std::string_view value);

    /// The text after the last "/" of `url`; all of it when it has none.
    [[nodiscard]] static std::string GetFileNameFromUrl(std::string_view url);

    /// Makes sure the folder of `localPath` (up to its last "/") exists, with
    /// its parents; a path without "/" has no folder part and needs nothing.
    /// False (logged) when the folder cannot be created.
    static bool FindAndCreateFolder(std::string_view localPath);

    /// The compact date at the start of `text`: its first line's first tab
    /// field, read as "yy.MM.dd" when it has three dot-separated parts and as
    /// "yy.MM.dd.HH" otherwise, exactly and whatever the locale; yy 00-29 is
    /// 2000-2029, 30-99 is 1930-1999. Empty when the field does not match its
    /// pattern or names no real date.
    [[nodiscard]] static std::optional<Engine::DateTime> GetDateTime(std::string_view text);

    /// Why the downloads refuse `url` (the web client's rule: https, or plain
    /// http to this machine while allowInsecureLoopback is on), or "" when
    /// they fetch it. Addresses taken from remote data are checked with it
    /// before a download starts, so one refused is not retried.
    [[nodiscard]] static std::string AddressProblem(std::string_view url);

    // Images ----------------------------------------------------------------------------
    /// Whether `data` starts like a picture the image routines load: the PNG
    /// signature or a JPEG start (FF D8 FF, any segment after it; the decoder
    /// judges the rest). Otherwise logs "Texture cannot be loaded" and is false.
    [[nodiscard]] static bool CheckPngFile(std::span<const std::uint8_t> data);

    // Routines, for the caller to start on a component of its choice -----------------------
    /// Appends the body of the text at `webUrl` to `result` (nothing is cleared),
    /// waiting first in 1-second real-time steps while the device is offline,
    /// then retrying failures without limit.
    static Engine::Routine LoadWebTextRoutine(TextBuffer result, std::string webUrl);
    /// Downloads the text at `webUrl` and calls `parseFunction` with it; gives up
    /// silently (for the caller; the log says so) after MaxParseAttempts failures.
    static Engine::Routine LoadWebTextAndParseRoutine(std::string webUrl, Engine::Callback<std::string> parseFunction);
    /// Clears `result`, then fills it from the cache file `localPath` when
    /// there is one (no download), else from `webUrl` through
    /// LoadWebTextRoutine on the instance, and writes a non-empty text to
    /// `localPath`. Ends without writing when the download ends with an empty text.
    static Engine::Routine LoadCachedWebTextRoutine(TextBuffer result, std::string localPath, std::string webUrl);
    /// Shows in `rawImage` (when given) the picture of the cache file
    /// `localPath`, or when there is none or it does not load, the one at
    /// `webUrl`, fetched until a loadable picture arrives and then cached; then
    /// calls `finishLoadEvent`.
    static Engine::Routine LoadCachedWebImageRoutine(std::string localPath, std::string webUrl,
                                                     Engine::Ref<Engine::RawImage> rawImage,
                                                     Engine::Callback<> finishLoadEvent);

    /// Sets `video`'s source to the cache file `localPath` when there is one,
    /// else to the file downloaded from `webUrl` (fetched until a body that
    /// opens like a video file arrives: see ResponseChecks::VideoProblem) and
    /// written to `localPath`; waits one frame when the player is not yet
    /// prepared, then calls `finishLoadEvent`. It never waits for the
    /// preparation to finish: the caller plays the clip when it is ready.
    static Engine::Routine LoadCachedWebVideoRoutine(std::string localPath, std::string webUrl,
                                                     Engine::Ref<Engine::VideoPlayer> video,
                                                     Engine::Callback<> finishLoadEvent);

    // Wrappers: the routines above on the instance (nothing, logged once, without one) ----------
    static void LoadCachedWebText(TextBuffer result, std::string localPath, std::string webUrl);
    static void LoadCachedWebImage(std::string localPath, std::string webUrl, Engine::Ref<Engine::RawImage> rawImage,
                                   Engine::Callback<> finishLoadEvent);
    static void LoadCachedWebVideo(std::string localPath, std::string webUrl, Engine::Ref<Engine::VideoPlayer> video,
                                   Engine::Callback<> finishLoadEvent);

    // Colours ------------------------------------------------------------------------------------
    /// `color` with its HSV value halved; alpha 1.
    [[nodiscard]] static Engine::Color ConvertColorValueInHalf(const Engine::Color& color);
    /// `color` with its HSV value times (1 - ratio), kept within 0..1; alpha 1.
    [[nodiscard]] static Engine::Color ReduceColorValueByRatio(const Engine::Color& color, float ratio);

private:
    /// The text download shared by LoadWebTextRoutine and the cache routine,
    /// which passes its claim so that the path stays claimed while either runs.
    static Engine::Routine DownloadTextRoutine(TextBuffer result, std::string webUrl, std::shared_ptr<CacheClaim> claim);
};

template <typename T>
T DataManager::GetEnumFromString(std::string_view value) {
    static_assert(std::is_enum_v<T>, "T must be an enumerated type");
    static_assert(NamedEnum<T>, "GetEnumFromString needs an EnumNames<T> table");
    using Unsigned = std::make_unsigned_t<std::underlying_type_t<T>>;
    const auto& members = EnumNames<T>::members;
    static_assert(members.size() > 0, "an EnumNames table lists at least one member");

    const auto lower = [](std::string_view text) {
        std::string out(text);
        for (char& c : out) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return out;
    };
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!value.empty() && isSpace(value.front())) value.remove_prefix(1);
    while (!value.empty() && isSpace(value.back())) value.remove_suffix(1);
    const std::string wanted = lower(value);

    std::vector<EnumMember<T>> ordered(members.begin(), members.end());
    std::stable_sort(ordered.begin(), ordered.end(), [](const EnumMember<T>& a, const EnumMember<T>& b) {
        return static_cast<Unsigned>(a.value) < static_cast<Unsigned>(b.value);
    });
    for (const EnumMember<T>& member : ordered) {
        if (lower(member.name) == wanted) return member.value;
    }
    return ordered.front().value;
}

}  // namespace Quorvel::Standard
