// DataManager's text downloads: plain, parsed, and through a cache file.

#include <string>

#include "framework/data/CacheClaim.h"
#include "framework/data/CacheFiles.h"
#include "framework/data/DataManager.h"
#include "framework/data/RetryLog.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/UrlAdmission.h"
#include "platform/files/Files.h"
#include "platform/web/WebClient.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) { extra = 1; code = c & 0x1F; }
        else if (c >= 0xE0 && c <= 0xEF) { extra = 2; code = c & 0x0F; }
        else if (c >= 0xF0 && c <= 0xF4) { extra = 3; code = c & 0x07; }
        else return false;
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are no UTF-8.
        if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
            (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

/// Why a finished request gives no data text, or "" when it does: it failed,
/// its body is no UTF-8 text, or it is an HTML page (a network's log-in
/// portal answers any address with one, and status 200).
std::string TextProblem(const WebRequest& request) {
    if (!request.Succeeded()) return request.ErrorText();
    std::string_view body = request.Text();
    if (!IsValidUtf8(body)) return "the body is not UTF-8 text";
    if (StartsWithNoCase(request.ContentType(), "text/html")) return "the server sent an HTML page, not a data text";
    const std::size_t start = body.find_first_not_of(" \t\r\n");
    body = start == std::string_view::npos ? std::string_view{} : body.substr(start);
    if (StartsWithNoCase(body, "<!doctype html") || StartsWithNoCase(body, "<html")) {
        return "the body is an HTML page, not a data text";
    }
    return {};
}

}  // namespace

Routine DataManager::LoadWebTextRoutine(TextBuffer result, std::string webUrl) {
    return DownloadTextRoutine(std::move(result), std::move(webUrl), nullptr);
}

Routine DataManager::DownloadTextRoutine(TextBuffer result, std::string webUrl, std::shared_ptr<CacheClaim> claim) {
    (void)claim;  // held, with the routine's frame, until the download ends
    if (!result) {
        Log::Error("LoadWebTextRoutine ", PrintableUrl(webUrl), ": no result buffer was given");
        co_return;
    }
    while (!Device::IsConnected()) co_await WaitForSecondsRealtime(1.0f);
    RetryLog failures("LoadWebTextRoutine", webUrl);
    WebRequest request = WebClient::SendGet(webUrl);
    co_await WaitUntil([&request] { return request.Done(); });
    co_await NextFrame{};
    while (true) {
        const std::string problem = TextProblem(request);
        if (problem.empty()) {
            result->append(request.Text());
            co_return;
        }
        failures.Failed(problem);
        request = WebClient::SendGet(webUrl);
        co_await WaitUntil([&request] { return request.Done(); });
        co_await WaitForSeconds(RetryPause);
        co_await NextFrame{};
    }
}

Routine DataManager::LoadWebTextAndParseRoutine(std::string webUrl, Callback<std::string> parseFunction) {
    while (!Device::IsConnected()) co_await WaitForSecondsRealtime(1.0f);
    RetryLog failures("LoadWebTextAndParseRoutine", webUrl);
    WebRequest request = WebClient::SendGet(webUrl);
    co_await WaitUntil([&request] { return request.Done(); });
    co_await NextFrame{};
    while (true) {
        const std::string problem = TextProblem(request);
        if (problem.empty()) {
            parseFunction.Invoke(request.Text());
            co_return;
        }
        failures.Failed(problem);
        if (failures.Failures() >= MaxParseAttempts) {
            Log::Warning(failures.Subject(), ": gave up after ", MaxParseAttempts, " attempts (last: ", problem, ")");
            co_return;
        }
        // The same pause as the other downloads, so a missing file is not hammered.
        co_await WaitForSeconds(RetryPause);
        request = WebClient::SendGet(webUrl);
        co_await WaitUntil([&request] { return request.Done(); });
        co_await NextFrame{};
    }
}

Routine DataManager::LoadCachedWebTextRoutine(TextBuffer result, std::string localPath, std::string webUrl) {
    if (!result) {
        Log::Error("LoadCachedWebTextRoutine ", localPath, ": no result buffer was given");
        co_return;
    }
    result->clear();
    std::shared_ptr<CacheClaim> claim = CacheClaim::Try(localPath);
    while (!claim) {
        co_await NextFrame{};
        claim = CacheClaim::Try(localPath);
    }
    if (CacheFiles::IsCached(localPath)) {
        Result<std::string> cached = Files::ReadText(localPath);
        if (cached) {
            result->append(cached.Value());
            co_return;
        }
        Log::Warning("LoadCachedWebTextRoutine: the cache file cannot be read, so it is fetched again: ", cached.ErrorText());
    }
    DataManager* instance = Instance();
    if (!instance) {
        Log::Warning("LoadCachedWebTextRoutine ", localPath, ": no DataManager runs the download");
        co_return;
    }
    const RoutineHandle download = instance->StartRoutine(DownloadTextRoutine(result, webUrl, claim));
    while (result->empty() && download.IsRunning()) co_await NextFrame{};
    // A download that ended with an empty text (or was stopped) leaves nothing to keep.
    if (result->empty()) co_return;
    if (!FindAndCreateFolder(localPath)) co_return;
    if (Result<void> written = Files::WriteText(localPath, *result); !written) {
        Log::Error("LoadCachedWebTextRoutine: the text of ", PrintableUrl(webUrl), " is not cached: ", written.ErrorText());
    }
}

}  // namespace Quorvel::Standard
