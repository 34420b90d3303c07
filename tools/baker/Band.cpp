/*
 * Turns a song's text tables into two channels of samples through FluidSynth. Players are seated
 * on channels first; then the sections named in the order are laid end to end and their patterns
 * become notes, timed in bars. Last, the tempo turns bars into seconds, the notes' starts and ends
 * are sorted by time, and the synthesizer is rendered up to each change before that change is
 * applied.
 */
#include "baker/Band.h"

#include <fluidsynth.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

constexpr int kDrumChannel = 9;
constexpr int kVolumeControl = 7, kPanControl = 10, kReverbControl = 91;
// Rendered after the last note has ended, so that releases and reverb can fade.
constexpr double kRingOutSeconds = 3;

/// Kick, snare, clap, closed and open hi-hat, crash, ride, three toms, tambourine, cowbell.
const std::map<char, int> kDrums = {{'k', 36}, {'s', 38}, {'x', 39}, {'h', 42}, {'o', 46}, {'c', 49},
                                    {'r', 51}, {'t', 48}, {'m', 45}, {'l', 41}, {'j', 54}, {'b', 56}};

struct Instrument {
    int channel, octave;
};

struct Note {
    double start, end;  ///< bars
    int channel, key, velocity;
};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

/// Semitones above C of a name that starts like "F#" or "Bb".
int PitchClass(const std::string& name) {
    // Indexed by letter from A. "Bb" is 11 - 1 = 10; "Cb" comes out as -1, which still lands on
    // the right key once an octave is added.
    constexpr int kFromA[] = {9, 11, 0, 2, 4, 5, 7};
    if (name[0] < 'A' || name[0] > 'G') throw std::runtime_error("there is no note " + name);
    return kFromA[name[0] - 'A'] + (name[1] == '#') - (name[1] == 'b');
}

/// A drum's letter, a note with its octave, or a degree of the chord.
int KeyOf(const std::string& word, const Instrument& instrument, const std::string& chord) {
    if (instrument.channel == kDrumChannel) return kDrums.at(word[0]);
    // The octave is the last character, a single digit: "C4" is 0 + 12 * 5 = 60, middle C.
    if (!std::isdigit(word[0])) return PitchClass(word) + 12 * (word.back() - '0' + 1);
    const int third = chord.ends_with('m') ? 3 : 4;
    // Semitones above the chord's root. With octave 3 a root is a key from 52 (E) to 63 (D#), so
    // "5" over C is 60 + 7 = 67. An unknown degree throws.
    const std::map<std::string, int> degrees = {{"1", 0}, {"2", 2},  {"3", third}, {"4", 5},           {"5", 7},
                                                {"6", 9}, {"7", 10}, {"8", 12},    {"10", 12 + third}, {"12", 19}};
    // Roots lie from E upwards, so that chords stay near one another.
    return (PitchClass(chord) + 8) % 12 + 4 + 12 * (instrument.octave + 1) + degrees.at(word);
}

/// Repeats the pattern's bars for as long as the section has chords.
void AddPart(std::vector<Note>& notes, const std::string& pattern, const Instrument& instrument,
             const std::vector<std::string>& chords, double firstBar) {
    const std::vector<std::string> bars = Split(pattern, '|');
    // Index of the first note of the latest step that was not "-". A "-" moves the end of the
    // notes from here on, even across a bar line; a "." leaves none to extend. Starting at the
    // current size keeps a leading "-" off another part's notes.
    std::size_t sounding = notes.size();
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const std::vector<std::string> steps = Split(bars[bar % bars.size()], ' ');
        for (std::size_t step = 0; step < steps.size(); ++step) {
            // Steps share their bar evenly: with eight of them, step 2 starts a quarter of the way
            // in.
            const double length = 1.0 / steps.size(), start = firstBar + bar + step * length;
            const int velocity = step * 4 % steps.size() == 0 ? 108 : 90;  // the beats are stressed
            if (steps[step] != "-") sounding = notes.size();
            for (const std::string& word : Split(steps[step], '+')) {
                if (word == "-" || word == ".") continue;
                notes.push_back({start, 0, instrument.channel, KeyOf(word, instrument, chords[bar]), velocity});
            }
            // Stopping short of the step's end releases a key before the next step can strike it
            // again. In eight steps, a note on step 0 held by one "-" ends at 0.125 + 0.11 = 0.235
            // bars.
            for (std::size_t i = sounding; i < notes.size(); ++i) notes[i].end = start + length * 0.88;
        }
    }
}

class Synth {
public:
    explicit Synth(const std::string& soundFont) {
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kRate);
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        synth_.reset(new_fluid_synth(settings_.get()));
        font_ = fluid_synth_sfload(synth_.get(), soundFont.c_str(), 0);
        if (font_ == FLUID_FAILED) throw std::runtime_error("cannot load " + soundFont);
    }

    Instrument Seat(const nlohmann::json& player) {
        const bool drums = player.value("drums", false);
        const int channel = drums ? kDrumChannel : nextChannel_++;
        // Bank 128 holds a SoundFont's percussion kits.
        fluid_synth_program_select(synth_.get(), channel, font_, drums ? 128 : 0, player.at("program"));
        fluid_synth_cc(synth_.get(), channel, kVolumeControl, player.value("volume", 100));
        // 64 is the centre, so a negative pan goes left and a positive one right.
        fluid_synth_cc(synth_.get(), channel, kPanControl, 64 + player.value("pan", 0));
        fluid_synth_cc(synth_.get(), channel, kReverbControl, player.value("reverb", 30));
        return {channel, player.value("octave", 3)};
    }

    std::array<Signal, 2> Play(const std::vector<Note>& notes, double barSeconds) {
        // Sorted by time, with each note entered twice. The second copy has velocity 0, which MIDI
        // takes as letting go of the key.
        std::multimap<double, Note> changes;
        for (const Note& note : notes) {
            changes.emplace(note.start * barSeconds, note);
            changes.emplace(note.end * barSeconds, note)->second.velocity = 0;
        }
        for (const auto& [second, note] : changes) {
            RenderTo(second);
            fluid_synth_noteon(synth_.get(), note.channel, note.key, note.velocity);
        }
        RenderTo(double(out_[0].size()) / kRate + kRingOutSeconds);
        // Gives the buffers away, so a Synth plays one song.
        return std::move(out_);
    }

private:
    // Counts samples from the start of the song, not from the last change, so that rounding does
    // not add up over many notes. Changes that fall on the same sample render nothing between
    // them.
    void RenderTo(double second) {
        const int from = static_cast<int>(out_[0].size()), count = static_cast<int>(SamplesIn(second)) - from;
        if (count <= 0) return;
        for (Signal& channel : out_) channel.resize(from + count);
        fluid_synth_write_float(synth_.get(), count, out_[0].data(), from, 1, out_[1].data(), from, 1);
    }

    // Declared before the synthesizer, and so destroyed after it, because the synthesizer uses
    // these settings.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{new_fluid_settings(),
                                                                             delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
    int font_ = 0, nextChannel_ = 0;
    std::array<Signal, 2> out_;
};

}  // namespace

std::array<Signal, 2> RenderSong(const nlohmann::json& song, const std::string& soundFont) {
    Synth synth(soundFont);
    std::map<std::string, Instrument> instruments;
    for (const auto& [name, player] : song.at("instruments").items()) instruments[name] = synth.Seat(player);

    std::vector<Note> notes;
    double bar = 0;
    for (const std::string& name : Split(song.at("order"), ' ')) {
        const nlohmann::json& section = song.at("sections").at(name);
        const std::vector<std::string> chords = Split(section.at("chords"), ' ');
        // Each key but "chords" must name an instrument of the song; an unknown one throws.
        for (const auto& [part, pattern] : section.items()) {
            if (part != "chords") AddPart(notes, pattern, instruments.at(part), chords, bar);
        }
        bar += chords.size();
    }
    // Four beats of 60 seconds to a bar: 120 beats a minute make it 240 / 120 = 2 seconds.
    return synth.Play(notes, 240 / song.at("bpm").get<double>());
}
