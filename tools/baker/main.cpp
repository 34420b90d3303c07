// zorv-baker SOUNDFONT SOURCE.json FOLDER: turns a song, or a table of effects, into WAVE files.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "baker/Band.h"

namespace {

using nlohmann::json;

// Below full scale, unless the recipe gives a "peak" of its own.
constexpr double kEffectPeakDecibels = -4;
/// The mean level of music, which lies under the effects.
constexpr double kMusicDecibels = -23, kMusicPeakDecibels = -4;

// For amplitudes, not power: -20 dB is 0.1 and -4 dB about 0.63.
float Factor(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

/// One bar of one instrument.
Signal RenderNotes(const json& layer, const std::string& soundFont) {
    // The tempo is chosen so that one bar lasts the layer's seconds: 2 seconds give 120. The layer
    // doubles as the instrument, so it needs a "program". With a single chord, just the pattern's
    // first bar is played.
    const json song = {{"bpm", 240 / layer.at("seconds").get<double>()},
                       {"instruments", {{"solo", layer}}},
                       {"sections", {{"all", {{"chords", "C"}, {"solo", layer.at("notes")}}}}},
                       {"order", "all"}};
    auto [left, right] = RenderSong(song, soundFont);
    MixInto(left, right, 0);
    return left;
}

/// A tail of ever softer, duller repeats, as off distant walls.
void AddEcho(Signal& signal, float strength) {
    // A copy, since the signal grows while the repeats are mixed in. Each delay counts from the
    // start of this dry sound, not from the repeat before.
    const Signal dry = signal;
    for (const double delay : {0.043, 0.071, 0.113, 0.167, 0.241, 0.331}) {
        Signal repeat = dry;
        for (std::size_t i = 1; i < repeat.size(); ++i) repeat[i] = std::lerp(repeat[i - 1], repeat[i], 0.3f);
        // The strength shrinks before each use: 0.5 gives 0.34, then 0.23.
        Amplify(repeat, strength *= 0.68f);
        MixInto(signal, repeat, delay);
    }
}

Signal RenderEffect(const json& recipe, const std::string& soundFont) {
    const bool loops = recipe.contains("loop");
    Signal mix;
    for (const json& layer : recipe.at("layers")) {
        Signal part = layer.contains("say")     ? RenderVoice(layer)
                      : layer.contains("notes") ? RenderNotes(layer, soundFont)
                                                : RenderTone(layer);
        // A loop's lasting layers stay untrimmed, as they must run on past the loop's end to be
        // faded into its start.
        if (!loops || layer.contains("at")) TidyEnds(part, AudibleLength(part));
        // Brings every layer to a peak of 1 first, so that gains compare whatever made the sound.
        Amplify(part, layer.value("gain", 1.0f) / Peak(part));
        const json times = layer.value("at", json(0));
        for (const double at : times.is_array() ? times : json::array({times})) MixInto(mix, part, at);
    }
    // Before the loop is closed, so that echoes past its end are faded into its start.
    if (recipe.contains("echo")) AddEcho(mix, recipe["echo"]);
    if (loops) {
        mix = Looped(mix, SamplesIn(recipe["loop"]));
    } else {
        TidyEnds(mix, std::min(AudibleLength(mix), SamplesIn(recipe.value("longest", 5.0))));
    }
    // Comes last, because mixing, echo and fades all change the peak.
    Amplify(mix, Factor(recipe.value("peak", kEffectPeakDecibels)) / Peak(mix));
    return mix;
}

void BakeSong(const json& song, const std::string& soundFont, const std::string& path) {
    auto channels = RenderSong(song, soundFont);
    const Signal& left = channels[0];
    const double level = std::sqrt(std::inner_product(left.begin(), left.end(), left.begin(), 0.0) / left.size());
    // The smaller gain wins: music with high peaks stays quieter than the mean level asks for.
    // Both channels share the gain and the length, which keeps the stereo balance and their ends
    // together.
    const float gain = std::min<float>(Factor(kMusicDecibels) / level,
                                       Factor(kMusicPeakDecibels) / std::max(Peak(left), Peak(channels[1])));
    const std::size_t length = AudibleLength(left);
    for (Signal& channel : channels) {
        TidyEnds(channel, length);
        Amplify(channel, gain);
    }
    WriteCompressedWave(path, channels[0], channels[1]);
}

void Bake(const std::string& soundFont, const std::filesystem::path& source, const std::filesystem::path& folder) {
    const json content = json::parse(std::ifstream(source));
    std::filesystem::create_directories(folder);
    // A song is known by its "bpm" and becomes one file named after the source; otherwise each key
    // names an effect and its file.
    if (content.contains("bpm")) return BakeSong(content, soundFont, folder / source.stem().concat(".wav"));
    for (const auto& [name, recipe] : content.items())
        WriteWave(folder / (name + ".wav"), RenderEffect(recipe, soundFont));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: zorv-baker SOUNDFONT SOURCE.json FOLDER\n";
        return 2;
    }
    // A source that cannot be opened fails in the JSON parser and ends here too. Effects written
    // before a failure stay in the folder.
    try {
        Bake(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << argv[2] << ": " << error.what() << '\n';
        return 1;
    }
}
