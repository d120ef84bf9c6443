/*
 * Reads the recipes into scores, then lets several threads mix them down and write them as 16-bit
 * stereo WAV files. Reading ends before a thread starts, so a mistake in a recipe stops the bake
 * before any sound is written. The threads share the sorted scores, which they only read, and an
 * atomic index that hands them out.
 */
#include "bake_sounds.h"

#include <atomic>
#include <fstream>
#include <future>

#include "mixdown.h"

namespace fs = std::filesystem;

namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * sizeof(int16_t);

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>(value >> (8 * i));
    }
}

// The length counts the body alone, without the name and the length itself. Bodies here have an
// even size, so no padding byte is needed.
std::string Chunk(std::string name, const std::string& body) {
    AppendLittleEndian(name, body.size(), 4);
    return name + body;
}

std::string EncodeWav(const Stereo& sound) {
    constexpr int kIntegerSamples = 1;
    std::string format;
    AppendLittleEndian(format, kIntegerSamples, 2);
    AppendLittleEndian(format, kChannels, 2);
    AppendLittleEndian(format, kRate, 4);
    AppendLittleEndian(format, kRate * kBytesPerFrame, 4);
    AppendLittleEndian(format, kBytesPerFrame, 2);
    AppendLittleEndian(format, 8 * sizeof(int16_t), 2);

    std::string data(sound.size() * kBytesPerFrame, 0);
    char* byte = data.data();
    for (const StereoFrame& frame : sound) {
        for (const float sample : {frame.left, frame.right}) {
            // 1 becomes 32767 and -1 becomes -32767. Samples must stay within that range, as just
            // the low 16 bits are stored.
            const long value = std::lrint(sample * std::numeric_limits<int16_t>::max());
            *byte++ = static_cast<char>(value);
            *byte++ = static_cast<char>(value >> 8);
        }
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

void Bake(const Score& score, const fs::path& output) {
    const fs::path path = output / (score.name + ".wav");
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush comes before the test, so that an error in writing buffered bytes is noticed too.
    if (!(file << EncodeWav(MixDown(score))).flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::vector<Score> ReadAllRecipes(const fs::path& source) {
    std::vector<Score> scores;
    std::set<std::string> names;
    for (const fs::path& path : fs::recursive_directory_iterator(source)) {
        if (path.extension() != ".recipe") {
            continue;
        }
        for (Score& score : ReadRecipe(path)) {
            // The name becomes the file's path, so two equal names would write to the same file.
            if (!names.insert(score.name).second) {
                throw std::runtime_error(path.string() + ": there is already a sound " + score.name);
            }
            scores.push_back(std::move(score));
        }
    }
    return scores;
}

}  // namespace

void BakeSounds(const fs::path& source, const fs::path& output) {
    std::vector<Score> scores = ReadAllRecipes(source);
    // The long ones go first, so that the threads finish together.
    std::ranges::sort(scores, std::greater(), &Score::seconds);
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0 when the number is unknown.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t i = next++; i < scores.size(); i = next++) {
                Bake(scores[i], output);
            }
        });
    }
    for (std::future<void>& worker : workers) {
        // Rethrows what a worker threw. The other futures then wait for their threads as they are
        // destroyed, which happens before `next` and `scores` go, since those were declared
        // earlier.
        worker.get();
    }
}
