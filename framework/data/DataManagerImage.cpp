// DataManager's image download through a cache file.

#include <memory>
#include <string>

#include "framework/data/CacheClaim.h"
#include "framework/data/CacheFiles.h"
#include "framework/data/DataManager.h"
#include "framework/data/RetryLog.h"
#include "platform/core/Log.h"
#include "platform/device/UrlAdmission.h"
#include "platform/files/Files.h"
#include "platform/graphics/Texture.h"
#include "platform/web/WebClient.h"

namespace Quorvel::Standard {

using namespace Engine;

namespace {

/// Why `bytes` do not load into `texture` ("" when they did): no PNG or JPEG
/// start, too large a picture, or no picture at all.
std::string LoadInto(Texture& texture, std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t Png[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    static constexpr std::uint8_t Jpeg[] = {0xFF, 0xD8, 0xFF};
    const auto startsWith = [&bytes](std::span<const std::uint8_t> signature) {
        return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
    };
    // The signature is tested before decoding, so other formats are refused here whatever the
    // decoder could read. The reason is returned, not logged, so that the routine can pass it to
    // its warning or its RetryLog.
    if (!startsWith(Png) && !startsWith(Jpeg)) return "Texture cannot be loaded: no PNG or JPEG";
    if (Result<void> loaded = texture.LoadImage(bytes, DataManager::MaxImageSide); !loaded) {
        return "Texture cannot be loaded: " + loaded.ErrorText();
    }
    return {};
}

}  // namespace

Routine DataManager::LoadCachedWebImageRoutine(std::string localPath, std::string webUrl, Ref<RawImage> rawImage,
                                               Callback<> finishLoadEvent) {
    // Named after the last part of the cache path. It stays out of rawImage until a picture has
    // loaded into it.
    auto texture = std::make_shared<Texture>(CacheFiles::SafeName(GetFileNameFromUrl(localPath)), InitialTextureSide,
                                             InitialTextureSide, TextureFormat::Rgba8);
    std::shared_ptr<CacheClaim> claim = CacheClaim::Try(localPath);
    // Tries again once per frame while another routine holds the path. The cache is looked up only
    // after the claim is won, so a routine that waited finds the file the other one wrote.
    while (!claim) {
        co_await NextFrame{};
        claim = CacheClaim::Try(localPath);
    }

    bool loaded = false;
    if (CacheFiles::IsCached(localPath)) {
        Result<std::vector<std::uint8_t>> cached = Files::ReadBytes(localPath);
        // A file that cannot be read and one that does not decode end up in the same string, and
        // either leads to a new download.
        const std::string problem = cached ? LoadInto(*texture, cached.Value()) : cached.ErrorText();
        loaded = problem.empty();
        if (!loaded) Log::Warning("LoadCachedWebImageRoutine: the cache file ", localPath, " is fetched again: ", problem);
    }
    if (!loaded) {
        RetryLog failures("LoadCachedWebImageRoutine", webUrl);
        WebRequest request = WebClient::SendGet(webUrl);
        co_await WaitUntil([&request] { return request.Done(); });
        co_await NextFrame{};
        while (true) {
            std::string problem = request.Succeeded() ? LoadInto(*texture, request.Bytes()) : request.ErrorText();
            if (problem.empty()) {
                // Only a picture that loaded is kept, and only whole.
                if (FindAndCreateFolder(localPath)) {
                    // A failed write is only logged: the picture is already in the texture, so it
                    // is still shown and the next load downloads it again.
                    if (Result<void> written = Files::WriteBytes(localPath, request.Bytes()); !written) {
                        Log::Error("LoadCachedWebImageRoutine: the picture of ", PrintableUrl(webUrl),
                                   " is not cached: ", written.ErrorText());
                    }
                }
                break;
            }
            failures.Failed(problem);
            // The new request replaces the old one in the same variable, which the waiting lambda
            // refers to. The pause comes after the answer, so a successful retry is also examined
            // only after RetryPause.
            request = WebClient::SendGet(webUrl);
            co_await WaitUntil([&request] { return request.Done(); });
            co_await WaitForSeconds(RetryPause);
            co_await NextFrame{};
        }
    }
    // Released after the write, so a waiting routine sees the finished file, and before the
    // callback, so a load of the same path started there need not wait for this routine to end.
    claim.reset();
    // The reference is resolved only now because the widget may have gone during the download; the
    // event is raised in either case.
    if (RawImage* image = rawImage.Get()) image->SetTexture(texture);
    finishLoadEvent.Invoke();
}

}  // namespace Quorvel::Standard
