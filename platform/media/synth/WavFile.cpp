/*
 * Builds the whole WAV file in memory, a 44-byte header followed by the samples, and writes it in
 * one go.
 */
#include "platform/media/synth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace Engine {

namespace {

// Lowest byte first, whatever the machine's own order: 0x1234 in 2 bytes becomes 34 12.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

Result<void> WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF";
    // This size leaves out the first 8 bytes of the file: 100 samples make 200 data bytes, so 236
    // is stored and the file has 244.
    PutLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);  // the format block's size
    PutLittleEndian(bytes, 1, 2);   // PCM
    PutLittleEndian(bytes, 1, 2);   // mono
    PutLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
    PutLittleEndian(bytes, 2, 2);                                          // bytes per frame
    PutLittleEndian(bytes, 16, 2);                                         // bits per sample
    bytes += "data";
    PutLittleEndian(bytes, dataBytes, 4);
    for (float sample : samples) {
        // Scaling by 32767 keeps both ends within 16 bits: 1 gives 32767, -1 gives -32767.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        PutLittleEndian(bytes, static_cast<std::uint16_t>(value), 2);
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is buffered, so the check after it also catches a write that fails only
    // then.
    out.close();
    if (!out) return Error{"the sound file " + file.string() + " was not written (a full disk or a missing folder?)"};
    return {};
}

}  // namespace Engine
