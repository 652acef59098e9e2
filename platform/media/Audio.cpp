#include "platform/media/Audio.h"

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"

namespace Engine {

namespace {

/// The context's service: the audio once opened, and whether opening was tried
/// (so a machine without any output is told once, not every frame).
struct AudioHolder {
    std::unique_ptr<Audio> audio;
    bool tried = false;
};

}  // namespace

Audio::Audio(std::unique_ptr<AudioDevice> opened)
    : device(std::move(opened)),
      // Nobody hears SDL's dummy driver: its clips need no samples.
      bank(device->DriverName() != "dummy"),
      pool(bank, device->FirstChannel(), PoolStreams),
      loopPlayer(bank, device->FirstChannel() + PoolStreams),
      music(bank, device->FirstChannel() + PoolStreams + 1) {}

Audio::~Audio() { device->FadeOut(); }

Audio* Audio::For(EngineContext& context) {
    AudioHolder& holder = context.Ensure<AudioHolder>();
    if (holder.tried) return holder.audio.get();
    holder.tried = true;
    Result<std::unique_ptr<AudioDevice>> device = AudioDevice::Open(Channels);
    if (!device) {
        Log::Error("Sound is off: ", device.ErrorText());
        return nullptr;
    }
    holder.audio = std::make_unique<Audio>(std::move(device).Value());
    return holder.audio.get();
}

Audio* Audio::Current() {
    EngineContext* context = EngineContext::Active();
    return context ? For(*context) : nullptr;
}

}  // namespace Engine
