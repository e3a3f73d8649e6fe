// Writes the client's two notification sounds as 16-bit mono PCM WAV files, so the sounds are our own and
// the repository holds no binary audio: "chime ring FILE" (incoming call, two-tone, repeated) and
// "chime enter FILE" (someone joined, a short rising pair of notes).

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Note
{
    double start;     // s
    double length;    // s
    double frequency; // Hz
};

// Each note fades in and out quickly so no click is heard, and decays like a struck bell.
std::vector<int16_t> render(const std::vector<Note> &notes, double total)
{
    std::vector<double> mix(static_cast<size_t>(total * kRate), 0.0);
    for (const Note &note : notes) {
        const size_t first = static_cast<size_t>(note.start * kRate);
        const size_t count = static_cast<size_t>(note.length * kRate);
        for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = double(i) / kRate;
            const double edge = std::fmin(1.0, std::fmin(t, note.length - t) / 0.008);
            const double decay = std::exp(-3.0 * t / note.length);
            const double wave =
                std::sin(2 * kPi * note.frequency * t) + 0.3 * std::sin(2 * kPi * 2 * note.frequency * t);
            mix[first + i] += 0.35 * edge * decay * wave;
        }
    }
    std::vector<int16_t> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        samples[i] = static_cast<int16_t>(std::lround(std::fmax(-1.0, std::fmin(1.0, mix[i])) * 32767));
    return samples;
}

void putLe(std::FILE *file, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        std::fputc(int((value >> (8 * i)) & 0xff), file);
}

bool writeWav(const char *path, const std::vector<int16_t> &samples)
{
    std::FILE *file = std::fopen(path, "wb");
    if (!file)
        return false;
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::fputs("RIFF", file);
    putLe(file, 36 + dataBytes, 4);
    std::fputs("WAVEfmt ", file);
    putLe(file, 16, 4);
    putLe(file, 1, 2); // PCM
    putLe(file, 1, 2); // mono
    putLe(file, kRate, 4);
    putLe(file, kRate * 2, 4);
    putLe(file, 2, 2);
    putLe(file, 16, 2);
    std::fputs("data", file);
    putLe(file, dataBytes, 4);
    for (int16_t sample : samples)
        putLe(file, uint16_t(sample), 2);
    return std::fclose(file) == 0;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: chime ring|enter FILE\n");
        return 2;
    }
    std::vector<Note> notes;
    double total = 0;
    if (std::strcmp(argv[1], "ring") == 0) {
        for (int burst = 0; burst < 2; ++burst) {
            const double at = burst * 1.0;
            for (int i = 0; i < 4; ++i)
                notes.push_back({at + i * 0.1, 0.12, i % 2 ? 784.0 : 988.0});
        }
        total = 2.0;
    } else if (std::strcmp(argv[1], "enter") == 0) {
        notes = {{0.0, 0.18, 660.0}, {0.12, 0.3, 880.0}};
        total = 0.45;
    } else {
        std::fprintf(stderr, "chime: unknown sound \"%s\"\n", argv[1]);
        return 2;
    }
    if (!writeWav(argv[2], render(notes, total))) {
        std::fprintf(stderr, "chime: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
