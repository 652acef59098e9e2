#include "platform/media/SilentClip.h"

#include <sys/mman.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/media/MixerApi.h"

namespace Engine {

namespace {

std::uint32_t LittleEndian(const char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// Sample frames of a PCM WAV file at `frequency` with 8- or 16-bit samples,
/// read from its header; none for any other file.
std::optional<std::uint32_t> PcmFrames(const std::filesystem::path& file, int frequency) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size()) || std::string_view(riff.data(), 4) != "RIFF" ||
        std::string_view(riff.data() + 8, 4) != "WAVE")
        return std::nullopt;
    std::uint32_t frameBytes = 0;
    for (std::array<char, 8> chunk{}; in.read(chunk.data(), chunk.size());) {
        const std::string_view id(chunk.data(), 4);
        const std::uint32_t size = LittleEndian(chunk.data() + 4, 4);
        if (id == "fmt ") {
            std::array<char, 16> format{};
            if (size < format.size() || !in.read(format.data(), format.size())) return std::nullopt;
            const std::uint32_t tag = LittleEndian(format.data(), 2);
            const std::uint32_t channels = LittleEndian(format.data() + 2, 2);
            const std::uint32_t rate = LittleEndian(format.data() + 4, 4);
            const std::uint32_t bits = LittleEndian(format.data() + 14, 2);
            if (tag != 1 || (bits != 8 && bits != 16) || channels < 1 || channels > 2 ||
                rate != static_cast<std::uint32_t>(frequency))
                return std::nullopt;
            frameBytes = channels * bits / 8;
            in.seekg(size - format.size() + (size & 1u), std::ios::cur);
        } else if (id == "data") {
            // A file cut short is left to the decoder, which says what it makes of it.
            std::error_code error;
            const std::uintmax_t fileBytes = std::filesystem::file_size(file, error);
            if (frameBytes == 0 || error || static_cast<std::uintmax_t>(in.tellg()) + size > fileBytes) return std::nullopt;
            return size / frameBytes;
        } else {
            // Chunks are padded to an even size.
            in.seekg(size + (size & 1u), std::ios::cur);
        }
    }
    return std::nullopt;
}

/// The process's zero-filled samples, mapped once and never written.
const Uint8* Silence() {
    static const Uint8* const silence = [] {
        void* mapped = mmap(nullptr, SilentClip::MaxBytes, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (mapped != MAP_FAILED) return static_cast<const Uint8*>(mapped);
        Log::Warning("No silence for unheard clips was mapped (", std::strerror(errno), "); they are decoded");
        return static_cast<const Uint8*>(nullptr);
    }();
    return silence;
}

}  // namespace

Mix_Chunk* SilentClip::For(const std::filesystem::path& file, int frequency, int channels) {
    const std::optional<std::uint32_t> frames = PcmFrames(file, frequency);
    if (!frames) return nullptr;
    const std::size_t bytes = std::size_t{*frames} * static_cast<std::size_t>(channels) * sizeof(float);
    if (bytes > MaxBytes || bytes == 0) return nullptr;
    const Uint8* silence = Silence();
    if (!silence) return nullptr;
    // The mixer only reads a clip's samples, and does not free samples it did not allocate.
    return SdlMixer::Api().Mix_QuickLoad_RAW(const_cast<Uint8*>(silence), static_cast<Uint32>(bytes));
}

}  // namespace Engine
