// DataManager's video download through a cache file.

#include <memory>
#include <string>

#include "framework/data/CacheClaim.h"
#include "framework/data/CacheFiles.h"
#include "framework/data/DataManager.h"
#include "framework/data/ResponseChecks.h"
#include "framework/data/RetryLog.h"
#include "platform/core/Log.h"
#include "platform/device/UrlAdmission.h"
#include "platform/files/Files.h"
#include "platform/web/WebClient.h"

namespace Quorvel::Standard {

using namespace Engine;

Routine DataManager::LoadCachedWebVideoRoutine(std::string localPath, std::string webUrl, Ref<VideoPlayer> video,
                                               Callback<> finishLoadEvent) {
    // The claim covers both the lookup and the download, so two routines never write the same
    // video at once.
    std::shared_ptr<CacheClaim> claim = CacheClaim::Try(localPath);
    while (!claim) {
        co_await NextFrame{};
        claim = CacheClaim::Try(localPath);
    }
    // The file's presence decides: its content is not checked again, as the body passed
    // VideoProblem before it was written.
    if (!CacheFiles::IsCached(localPath)) {
        RetryLog failures("LoadCachedWebVideoRoutine", webUrl);
        WebRequest request = WebClient::SendGet(webUrl);
        co_await WaitUntil([&request] { return request.Done(); });
        co_await NextFrame{};
        while (true) {
            // An unusable body is handled like a failed request and fetched again, with no limit
            // on the attempts.
            const std::string problem = ResponseChecks::VideoProblem(request);
            if (problem.empty()) break;
            failures.Failed(problem);
            request = WebClient::SendGet(webUrl);
            co_await WaitUntil([&request] { return request.Done(); });
            co_await WaitForSeconds(RetryPause);
            co_await NextFrame{};
        }
        // The player is given a path, not bytes, so without a file there is nothing to show. The
        // routine then ends here without raising finishLoadEvent, as it does after a failed write.
        if (!FindAndCreateFolder(localPath)) co_return;
        if (Result<void> written = Files::WriteBytes(localPath, request.Bytes()); !written) {
            Log::Error("LoadCachedWebVideoRoutine: the video of ", PrintableUrl(webUrl),
                       " is not cached, so it is not shown: ", written.ErrorText());
            co_return;
        }
    }
    // Let go once the file is complete, so others waiting for this path can use it while the
    // player prepares.
    claim.reset();
    if (VideoPlayer* player = video.Get()) {
        player->SetUrl(localPath);
        // The player pointer is not used after this wait, since the player could be gone by the
        // next frame.
        if (!player->IsPrepared()) co_await NextFrame{};
    }
    finishLoadEvent.Invoke();
}

}  // namespace Quorvel::Standard
