#include "tools/music_synthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int BARS = 4;
constexpr int BEATS_PER_BAR = 4;
constexpr int EIGHTHS_PER_BAR = 8;
constexpr double PEAK = 0.55;

struct Chord {
    int bass;               // MIDI note
    std::array<int, 4> pad; // MIDI notes, low to high
};

// I - vi - IV - V in C major, voiced close together so the pad moves little.
constexpr std::array<Chord, BARS> PROGRESSION{{
    {48, {60, 64, 67, 71}},
    {45, {60, 64, 67, 69}},
    {41, {60, 64, 65, 69}},
    {43, {59, 62, 67, 71}},
}};
constexpr std::array<int, EIGHTHS_PER_BAR> ARPEGGIO{0, 1, 2, 3, 2, 1, 2, 1};

double Frequency(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

class CircularMix {
public:
    CircularMix(int rate, int frames)
        : rate_(rate), left_(static_cast<std::size_t>(frames)), right_(left_.size()) {}

    // Adds a voice from `start` for `length` seconds; `voice(t)` gives its sample at time t.
    template <typename Voice> void Add(int start, double length, double pan, Voice voice) {
        const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
        const double leftGain = std::cos(angle);
        const double rightGain = std::sin(angle);
        const int count = static_cast<int>(length * rate_);
        const auto frames = static_cast<int>(left_.size());
        for (int i = 0; i < count; ++i) {
            const double sample = voice(static_cast<double>(i) / rate_);
            const auto at = static_cast<std::size_t>((start + i) % frames);
            left_[at] += sample * leftGain;
            right_[at] += sample * rightGain;
        }
    }

    // A quiet echo from the other side, settled round the circle.
    void AddEcho(int delayLeft, int delayRight, double feedback) {
        const std::vector<double> dryLeft = left_;
        const std::vector<double> dryRight = right_;
        const std::size_t n = left_.size();
        for (int round = 0; round < 6; ++round) {
            for (std::size_t i = 0; i < n; ++i) {
                left_[i] = dryLeft[i] + feedback * right_[(i + n - static_cast<std::size_t>(delayLeft)) % n];
                right_[i] =
                    dryRight[i] + feedback * left_[(i + n - static_cast<std::size_t>(delayRight)) % n];
            }
        }
    }

    PcmSound ToPcm(int rate) const {
        double peak = 0.0;
        for (std::size_t i = 0; i < left_.size(); ++i) {
            peak = std::max({peak, std::abs(left_[i]), std::abs(right_[i])});
        }
        const double scale = peak > 0.0 ? PEAK * 32767.0 / peak : 0.0;
        PcmSound sound{rate, 2, {}};
        sound.samples.reserve(left_.size() * 2);
        for (std::size_t i = 0; i < left_.size(); ++i) {
            sound.samples.push_back(static_cast<std::int16_t>(std::lround(left_[i] * scale)));
            sound.samples.push_back(static_cast<std::int16_t>(std::lround(right_[i] * scale)));
        }
        return sound;
    }

private:
    int rate_;
    std::vector<double> left_;
    std::vector<double> right_;
};

double Sine(double frequency, double t) {
    return std::sin(2.0 * std::numbers::pi * frequency * t);
}

// A plucked string: partials that die away, the higher ones sooner.
auto Pluck(double frequency, double amplitude) {
    return [=](double t) {
        const double attack = std::min(1.0, t / 0.004);
        double sum = 0.0;
        for (int k = 1; k <= 6; ++k) {
            const double decay = 0.9 / std::pow(k, 0.7);
            sum += std::sin(2.0 * std::numbers::pi * k * frequency * t) * std::exp(-t / decay) /
                   std::pow(k, 1.5);
        }
        return amplitude * attack * sum;
    };
}

// A soft, slightly detuned pad that swells in and fades out.
auto Pad(double frequency, double amplitude, double hold) {
    return [=](double t) {
        const double swell = t < 0.5 ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / 0.5) : 1.0;
        const double fade =
            t < hold ? 1.0 : 0.5 + 0.5 * std::cos(std::numbers::pi * std::min(1.0, (t - hold) / 1.0));
        double sum = 0.0;
        for (double detune : {0.999, 1.001}) {
            const double f = frequency * detune;
            sum += Sine(f, t) + 0.25 * Sine(2.0 * f, t) + 0.08 * Sine(3.0 * f, t);
        }
        return amplitude * swell * fade * sum;
    };
}

auto Bass(double frequency, double amplitude) {
    return [=](double t) {
        const double attack = std::min(1.0, t / 0.01);
        return amplitude * attack * std::exp(-t / 1.0) *
               (Sine(frequency, t) + 0.3 * Sine(2.0 * frequency, t));
    };
}

} // namespace

PcmSound SynthesizeBackgroundMusic(int sampleRate, int frames) {
    CircularMix mix(sampleRate, frames);
    const int bar = frames / BARS;
    const int beat = bar / BEATS_PER_BAR;
    const int eighth = bar / EIGHTHS_PER_BAR;
    const double barSeconds = static_cast<double>(bar) / sampleRate;
    for (int b = 0; b < BARS; ++b) {
        const Chord& chord = PROGRESSION[static_cast<std::size_t>(b)];
        const int start = b * bar;
        for (int note : chord.pad) {
            mix.Add(start, barSeconds + 1.0, 0.0, Pad(Frequency(note), 0.06, barSeconds));
        }
        mix.Add(start, 3.0, -0.2, Bass(Frequency(chord.bass), 0.32));
        mix.Add(start + 2 * beat, 3.0, -0.2, Bass(Frequency(chord.bass), 0.22));
        for (int e = 0; e < EIGHTHS_PER_BAR; ++e) {
            const int note = chord.pad[static_cast<std::size_t>(ARPEGGIO[static_cast<std::size_t>(e)])] + 12;
            const double accent = e % 4 == 0 ? 0.2 : 0.14;
            mix.Add(start + e * eighth, 3.0, e % 2 == 0 ? 0.35 : -0.35, Pluck(Frequency(note), accent));
        }
    }
    mix.AddEcho(sampleRate * 31 / 100, sampleRate * 37 / 100, 0.22);
    return mix.ToPcm(sampleRate);
}
