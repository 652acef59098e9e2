#pragma once
// Plays a video file into a texture, for a raw image of the UI to show.
//
// Setting the url prepares the clip: a thread opens the file and decodes its
// first frame (see VideoStream). IsPrepared() turns true on the frame after
// that, when the first frame is in the texture. Play() starts playback, at
// once when prepared, else as soon as it is. Playback follows real
// (unscaled) time multiplied by the playback speed, so a paused game
// (time scale 0) still plays its videos. A clip that loops starts again at
// its end; one that does not stops on its last frame.
//
// A file that is missing, truncated, not a video or not a regular file (a
// named pipe, a device) never prepares: the player writes one error line
// naming the file, reports IsFailed() and stays unprepared, and
// Play() does nothing until the url is set again (the same url included,
// for a file that has been replaced).
//
// Deactivating the object or disabling the component stops playback and
// releases the decoder (as Stop() does); activating it again prepares the
// clip once more. Destroying the player releases everything at once.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/RefField.h"
#include "platform/graphics/Texture.h"
#include "platform/ui/widgets/RawImage.h"
#include "platform/video/VideoFrame.h"

namespace Engine {

class VideoStream;

class VideoPlayer final : public Component {
public:
    static constexpr std::string_view TypeName = "VideoPlayer";
    static void Describe(FieldList<VideoPlayer>& f);

    VideoPlayer();
    ~VideoPlayer() override;

    /// The local file path of the clip; empty when none is set.
    const std::string& Url() const { return url; }
    /// Sets the clip's local file path (not an address: remote clips are
    /// downloaded first). A different path, or the same one after it failed,
    /// drops the clip held and prepares the new one (when the player is
    /// active); playing goes on with the new clip once it is prepared.
    void SetUrl(std::string path);

    /// Starts or resumes playback; a clip that does not loop and has reached
    /// its end starts again from its first frame. Before the clip is prepared
    /// (or before a url is set) it plays once it is; after the url failed it
    /// does nothing.
    void Play();
    /// Holds the frame shown; Play() resumes from it.
    void Pause();
    /// Ends playback and releases the decoder and its thread; the texture
    /// keeps the last frame shown. Play() prepares the clip again and plays it
    /// from its start.
    void Stop();
    /// True from Play() until Pause(), Stop(), the end of a clip that does not
    /// loop, or a failure; also while the clip is still being prepared or its
    /// url not yet set.
    bool IsPlaying() const { return playing; }
    /// True when the file is open, a video stream found and the first frame
    /// decoded into the texture.
    bool IsPrepared() const { return prepared; }
    /// True when the url's file cannot be played (the error line is written);
    /// setting the url again clears it.
    bool IsFailed() const { return failed; }

    float PlaybackSpeed() const { return playbackSpeed; }
    /// 1 is real time, 2 twice as fast, 0 holds the frame; a negative speed counts as 0.
    void SetPlaybackSpeed(float value);

    /// The texture that shows the frames: created when the clip is prepared,
    /// at the clip's size, and shown in `targetImage`. Empty before.
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    /// The time of the frame shown, in seconds from the clip's start (within
    /// the current pass of a looping clip).
    double Time() const { return shownClipTime; }
    /// Width and height of the clip in pixels; 0 before it is prepared.
    int Width() const { return texture ? texture->Width() : 0; }
    int Height() const { return texture ? texture->Height() : 0; }

    /// Start again at the clip's end (read by the decoder there); true by default.
    bool isLooping = true;
    /// The raw image that shows the texture; may be empty (the caller reads GetTexture()).
    Ref<RawImage> targetImage;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Prepare();
    void Release();
    void Show(VideoFrame&& frame);

    std::string url;
    float playbackSpeed = 1.0f;
    std::unique_ptr<VideoStream> stream;
    std::shared_ptr<Texture> texture;
    // Seconds on the stream's timeline that playback has reached.
    double playhead = 0.0;
    double shownClipTime = 0.0;
    bool prepared = false;
    bool awaitingFirstFrame = false;
    bool playing = false;
    bool atEnd = false;
    bool failed = false;
    bool loopingSent = true;
};

}  // namespace Engine
