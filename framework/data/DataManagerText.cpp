// DataManager's text downloads: plain, parsed, and through a cache file.

#include <string>

#include "framework/data/CacheClaim.h"
#include "framework/data/CacheFiles.h"
#include "framework/data/DataManager.h"
#include "framework/data/ResponseChecks.h"
#include "framework/data/RetryLog.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/UrlAdmission.h"
#include "platform/files/Files.h"
#include "platform/web/WebClient.h"

namespace Quorvel::Standard {

using namespace Engine;

Routine DataManager::LoadWebTextRoutine(TextBuffer result, std::string webUrl) {
    // Passes no claim, because a plain download has no cache path to guard.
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
        const std::string problem = ResponseChecks::TextProblem(request);
        if (problem.empty()) {
            // The text arrives in one append after it passed the checks. LoadCachedWebTextRoutine
            // depends on this: it takes a non-empty buffer as the sign that the download is
            // complete.
            result->append(request.Text());
            co_return;
        }
        failures.Failed(problem);
        // Sent at once, with the pause after the answer, so requests are still at least RetryPause
        // apart.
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
        const std::string problem = ResponseChecks::TextProblem(request);
        if (problem.empty()) {
            parseFunction.Invoke(request.Text());
            co_return;
        }
        failures.Failed(problem);
        // Tested after the failure is recorded, so the first request counts too: 11 failures are
        // one request and ten retries. Giving up here also skips a pause that no request would
        // follow.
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
    // Cleared before the first wait, so the caller never sees old text while the path is claimed
    // elsewhere, and the emptiness tests below start from a known state.
    result->clear();
    std::shared_ptr<CacheClaim> claim = CacheClaim::Try(localPath);
    while (!claim) {
        co_await NextFrame{};
        claim = CacheClaim::Try(localPath);
    }
    // Must follow the claim: a routine that waited for another download then reads its file
    // instead of fetching the text again.
    if (CacheFiles::IsCached(localPath)) {
        Result<std::string> cached = Files::ReadText(localPath);
        if (cached) {
            result->append(cached.Value());
            co_return;
        }
        // Not an end: control goes on to the download, and a successful write then replaces the
        // unreadable file.
        Log::Warning("LoadCachedWebTextRoutine: the cache file cannot be read, so it is fetched again: ", cached.ErrorText());
    }
    // Looked up only when a download is needed, so a cached text can be read without an instance.
    DataManager* instance = Instance();
    if (!instance) {
        Log::Warning("LoadCachedWebTextRoutine ", localPath, ": no DataManager runs the download");
        co_return;
    }
    // The arguments are copied, since this routine still needs the buffer and the address. The
    // download shares the claim, so if this routine is stopped early, the path stays claimed until
    // the download ends too.
    const RoutineHandle download = instance->StartRoutine(DownloadTextRoutine(result, webUrl, claim));
    while (result->empty() && download.IsRunning()) co_await NextFrame{};
    // A download that ended with an empty text (or was stopped) leaves nothing to keep.
    if (result->empty()) co_return;
    // The caller already has its text at this point, so a missing folder costs only the cache
    // file.
    if (!FindAndCreateFolder(localPath)) co_return;
    // Writes the whole buffer, so it has to hold nothing but the downloaded text here. The claim
    // is still held and goes when the routine ends, after the write.
    if (Result<void> written = Files::WriteText(localPath, *result); !written) {
        Log::Error("LoadCachedWebTextRoutine: the text of ", PrintableUrl(webUrl), " is not cached: ", written.ErrorText());
    }
}

}  // namespace Quorvel::Standard
