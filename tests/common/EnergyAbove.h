#pragma once
// Listening by numbers: where the energy of a sound lies in frequency, from
// a discrete Fourier transform of the whole sound.

#include <complex>
#include <cstddef>
#include <numbers>
#include <utility>
#include <vector>

namespace Testing {

/// The share (0..1) of the energy of `samples` (mono, `rate` per second) that
/// lies above `hz`. 0 for silence.
inline double EnergyShareAbove(const std::vector<float>& samples, int rate, double hz) {
    std::size_t size = 1;
    while (size < samples.size()) size *= 2;
    std::vector<std::complex<double>> bins(size);
    for (std::size_t i = 0; i < samples.size(); ++i) bins[i] = samples[i];
    // An in-place radix-2 transform: bit-reversed order, then butterflies.
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(bins[i], bins[j]);
    }
    for (std::size_t length = 2; length <= size; length *= 2) {
        const std::complex<double> turn = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t first = 0; first < size; first += length) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k, w *= turn) {
                const std::complex<double> even = bins[first + k];
                const std::complex<double> odd = w * bins[first + k + length / 2];
                bins[first + k] = even + odd;
                bins[first + k + length / 2] = even - odd;
            }
        }
    }
    double total = 0.0;
    double above = 0.0;
    for (std::size_t k = 1; k < size / 2; ++k) {
        const double energy = std::norm(bins[k]);
        total += energy;
        if (static_cast<double>(k) * rate / static_cast<double>(size) > hz) above += energy;
    }
    return total > 0.0 ? above / total : 0.0;
}

}  // namespace Testing
