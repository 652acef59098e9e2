/*
 * Covers the work of DataManager that finishes without waiting: packed texts, the compact date,
 * file names and folders, picture signatures, colour arithmetic, and the wrappers that start the
 * cached downloads. A wrapper finds the instance through its ServiceSlot and starts a routine on
 * it, so there must be an instance in the slot before a wrapper has any effect. Both colour
 * operations convert to a file-local HSV form, change the value alone and convert back. The
 * parsers and colour operations keep no state between calls.
 */
#include "framework/data/DataManager.h"

#include <algorithm>
#include <cmath>

#include "platform/content/TextResources.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceSlot.h"
#include "platform/files/Files.h"
#include "platform/web/WebClient.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

struct Hsv {
    float h;  ///< 0..6, in sixths of the colour wheel
    float s;
    float v;
};

Hsv ToHsv(const Color& c) {
    const float maxValue = std::max({c.r, c.g, c.b});
    const float minValue = std::min({c.r, c.g, c.b});
    const float delta = maxValue - minValue;
    float h = 0.0f;
    // A grey has no spread between its channels, so hue stays 0 and the divisions by delta are
    // skipped.
    if (delta > 0.0f) {
        // Adding 6 before the fmod keeps the red sector non-negative: magenta (1, 0, 1) gives -1 +
        // 6 = 5, while yellow (1, 1, 0) gives 7, which wraps to 1. FromHsv relies on a hue that is
        // at least 0 and below 6.
        if (maxValue == c.r) h = std::fmod((c.g - c.b) / delta + 6.0f, 6.0f);
        else if (maxValue == c.g) h = (c.b - c.r) / delta + 2.0f;
        else h = (c.r - c.g) / delta + 4.0f;
    }
    // Black has a maximum of 0, so it takes saturation 0 instead of dividing by it.
    const float s = maxValue > 0.0f ? delta / maxValue : 0.0f;
    return {h, s, maxValue};
}

Color FromHsv(const Hsv& hsv) {
    const float c = hsv.v * hsv.s;
    // The middle channel rises and falls within each pair of sectors: at h = 1.5 the inner term is
    // 0.5, so x is half of c.
    const float x = c * (1.0f - std::fabs(std::fmod(hsv.h, 2.0f) - 1.0f));
    // Added to all three channels at the end, so the largest comes out as c + m = v and the
    // smallest as m.
    const float m = hsv.v - c;
    float r = 0.0f, g = 0.0f, b = 0.0f;
    switch (static_cast<int>(hsv.h) % 6) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
    }
    // Hsv carries no alpha, so the alpha of the source colour is not kept.
    return {r + m, g + m, b + m, 1.0f};
}

/// Two digits at `text[at]`, or -1.
int TwoDigits(std::string_view text, std::size_t at) {
    // Checked before either character is read, so a short text gives -1 and no read past its end.
    if (at + 2 > text.size()) return -1;
    const char a = text[at];
    const char b = text[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
    return (a - '0') * 10 + (b - '0');
}

}  // namespace

void DataManager::Describe(FieldList<DataManager>& f) {
    f.Field("allowInsecureLoopback", &DataManager::allowInsecureLoopback, false);
}

void DataManager::Awake() {
    SingletonComponent<DataManager>::Awake();
    // Without this return, a copy that does not hold the slot would still change the web client's
    // settings.
    if (ServiceSlot<DataManager>::Get(Context()) != this) return;  // a second copy, deactivated
    if (allowInsecureLoopback) WebClient::Of(Context()).Settings().allowInsecureLoopback = true;
}

std::string DataManager::GetStringFromLocalText(std::string_view fileName) {
    std::optional<std::string> text = TextResources::Load(fileName);
    if (!text) {
        Log::Error(fileName, " : 파일 없음.");
        return {};
    }
    if (text->empty()) {
        Log::Error(fileName, " : 내용 없음.");
        return {};
    }
    // The move is explicit because *text is a string inside an optional, which a plain return
    // would copy.
    return std::move(*text);
}

std::string DataManager::GetFileNameFromUrl(std::string_view url) {
    const std::size_t slash = url.rfind('/');
    // An address ending in "/" gives an empty name, and a query stays attached: "a/b.png?x=1"
    // gives "b.png?x=1".
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

bool DataManager::FindAndCreateFolder(std::string_view localPath) {
    const std::size_t slash = localPath.rfind('/');
    if (slash == std::string_view::npos) return true;
    // Keeps the closing slash: "cache/img/a.png" gives "cache/img/".
    const std::string folder(localPath.substr(0, slash + 1));
    if (Files::IsFolder(folder)) return true;
    if (Result<void> made = Files::CreateFolders(folder); !made) {
        Log::Error("FindAndCreateFolder: ", made.ErrorText());
        return false;
    }
    return true;
}

std::optional<DateTime> DataManager::GetDateTime(std::string_view text) {
    // The first line (a "\r\n" ends it as "\n" does), then its first tab field.
    const std::size_t newline = text.find('\n');
    std::string_view field = text.substr(0, newline);
    if (newline != std::string_view::npos && !field.empty() && field.back() == '\r') field.remove_suffix(1);
    field = field.substr(0, field.find('\t'));

    const bool withHour = std::count(field.begin(), field.end(), '.') != 2;
    const std::size_t length = withHour ? 11 : 8;
    // The size is compared first, so the fixed positions after it are always inside the field.
    if (field.size() != length || field[2] != '.' || field[5] != '.' || (withHour && field[8] != '.')) {
        return std::nullopt;
    }
    const int yy = TwoDigits(field, 0);
    const int month = TwoDigits(field, 3);
    const int day = TwoDigits(field, 6);
    const int hour = withHour ? TwoDigits(field, 9) : 0;
    if (yy < 0 || month < 0 || day < 0 || hour < 0) return std::nullopt;
    const int year = yy < 30 ? 2000 + yy : 1900 + yy;
    // TwoDigits lets through any pair of digits, such as month 13, so the calendar check rests
    // with FromValidParts.
    return DateTime::FromValidParts(year, month, day, hour);
}

std::string DataManager::AddressProblem(std::string_view url) {
    const WebClient* client = WebClient::Current();
    if (!client) return "no engine context is active, so there is no web client";
    return client->AddressProblem(url);
}

bool DataManager::CheckPngFile(std::span<const std::uint8_t> data) {
    static constexpr std::uint8_t Png[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    static constexpr std::uint8_t Jpeg[] = {0xFF, 0xD8, 0xFF};
    const auto startsWith = [&data](std::span<const std::uint8_t> signature) {
        // The size test must come first, since std::equal reads as many bytes from data as the
        // signature has.
        return data.size() >= signature.size() && std::equal(signature.begin(), signature.end(), data.begin());
    };
    if (startsWith(Png) || startsWith(Jpeg)) return true;
    Log::Warning("Texture cannot be loaded");
    return false;
}

void DataManager::LoadCachedWebText(TextBuffer result, std::string localPath, std::string webUrl) {
    // The lambda captures the parameters by reference and moves them into the routine, so it has
    // to run before this function returns, and no more than once.
    ServiceSlot<DataManager>::Call("LoadCachedWebText", [&](DataManager& instance) {
        instance.StartRoutine(LoadCachedWebTextRoutine(std::move(result), std::move(localPath), std::move(webUrl)));
    });
}

void DataManager::LoadCachedWebImage(std::string localPath, std::string webUrl, Ref<RawImage> rawImage,
                                     Callback<> finishLoadEvent) {
    ServiceSlot<DataManager>::Call("LoadCachedWebImage", [&](DataManager& instance) {
        instance.StartRoutine(LoadCachedWebImageRoutine(std::move(localPath), std::move(webUrl), std::move(rawImage),
                                                        std::move(finishLoadEvent)));
    });
}

void DataManager::LoadCachedWebVideo(std::string localPath, std::string webUrl, Ref<VideoPlayer> video,
                                     Callback<> finishLoadEvent) {
    ServiceSlot<DataManager>::Call("LoadCachedWebVideo", [&](DataManager& instance) {
        instance.StartRoutine(LoadCachedWebVideoRoutine(std::move(localPath), std::move(webUrl), std::move(video),
                                                        std::move(finishLoadEvent)));
    });
}

Color DataManager::ConvertColorValueInHalf(const Color& color) {
    Hsv hsv = ToHsv(color);
    // Hue and saturation stay as they are, so the channels shrink together: (1, 0.5, 0) becomes
    // (0.5, 0.25, 0).
    hsv.v *= 0.5f;
    return FromHsv(hsv);
}

Color DataManager::ReduceColorValueByRatio(const Color& color, float ratio) {
    Hsv hsv = ToHsv(color);
    // A value of 0.8 with ratio 0.25 gives 0.6. A ratio above 1 ends at black, and a negative one
    // brightens up to 1 at most.
    hsv.v = std::clamp(hsv.v * (1.0f - ratio), 0.0f, 1.0f);
    return FromHsv(hsv);
}

}  // namespace Quorvel::Standard
