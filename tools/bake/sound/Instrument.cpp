/*
 * Keeps a fixed table of named instruments and plays single notes on them. A track asks `Find` for
 * its instrument once and keeps the pointer, and the mixer then calls `Play` through it for each
 * of the track's notes. `Play` hands the note to whichever kind of sound the table entry holds:
 * partials, filtered noise or a voice. The table is constant and lasts as long as the program, so
 * those pointers stay valid and tracks can share an entry.
 */
#include "tools/bake/sound/Instrument.h"

#include <algorithm>

namespace tools {
namespace {

// clang-format off
const Instrument INSTRUMENTS[] = {
    // Struck and plucked: they ring out whatever the note's length.
    {"marimba",   Tone{{{1, 1, 1.1f}, {2, 0.04f, 0.5f}, {3.99f, 0.3f, 0.28f}, {9.9f, 0.06f, 0.07f}}}},
    {"kalimba",   Tone{{{1, 1, 1.7f}, {2, 0.12f, 0.8f}, {3, 0.04f, 0.5f}, {5.93f, 0.16f, 0.14f}}}},
    {"musicbox",  Tone{{{1, 1, 2}, {1.002f, 0.25f, 2}, {2, 0.16f, 1.1f}, {4, 0.06f, 0.6f}, {6.27f, 0.1f, 0.2f}}}},
    {"bell",      Tone{{{1, 1, 1.6f}, {1.004f, 0.4f, 1.4f}, {2.76f, 0.25f, 0.6f}, {5.4f, 0.1f, 0.25f}}}},
    {"chime",     Tone{{{1, 1, 0.55f}, {2.01f, 0.18f, 0.3f}, {3.02f, 0.06f, 0.15f}}}},
    {"woodblock", Tone{{{1, 1, 0.13f}, {1.58f, 0.35f, 0.07f}, {2.71f, 0.25f, 0.04f}, {4.4f, 0.1f, 0.025f}}, 0.003f}},
    {"drum",      Tone{.partials = {{1, 1, 0.45f}, {1.59f, 0.35f, 0.2f}, {2.14f, 0.25f, 0.14f}, {3.6f, 0.12f, 0.06f}},
                       .drop = 7}},
    {"bubble",    Tone{{{1, 1, 0.22f}, {2, 0.1f, 0.1f}}}},
    {"spring",    Tone{.partials = {{1, 1, 0.9f}, {2, 0.5f, 0.7f}, {3, 0.3f, 0.5f}, {5, 0.12f, 0.35f}},
                       .vibrato = {.hertz = 15, .semitones = 1.6f}}},

    // Damped or blown: they last as long as the note.
    {"ukulele",   Tone{.partials = {{1, 1, 2}, {2, 0.6f, 1.3f}, {3, 0.36f, 0.8f}, {4, 0.14f, 0.55f}, {5, 0.05f, 0.4f},
                                    {6, 0.08f, 0.28f}, {7, 0.06f, 0.2f}, {8, 0.035f, 0.14f}},
                       .release = 0.12f}, 0.014f},
    {"bass",      Tone{.partials = {{1, 1, 3}, {2, 0.55f, 1.8f}, {3, 0.22f, 1}, {4, 0.09f, 0.5f}},
                       .attack = 0.012f, .release = 0.1f}},
    {"flute",     Tone{.partials = {{1, 1}, {2, 0.2f}, {3, 0.09f}, {4, 0.02f}, {3.01f, 0.06f, 0.3f}},
                       .attack = 0.06f, .release = 0.09f, .vibrato = {5.2f, 0.14f, 0.5f}}},
    {"pad",       Tone{.partials = {{0.998f, 0.3f}, {1, 1}, {2.003f, 0.22f}, {2.997f, 0.07f}},
                       .attack = 0.45f, .release = 0.7f}},
    {"whistle",   Tone{.partials = {{1, 1}, {2, 0.07f}, {3, 0.03f}},
                       .attack = 0.025f, .release = 0.05f, .vibrato = {7, 0.15f}}},
    {"squeaker",  Tone{.partials = {{1, 1}, {2, 0.5f}, {3, 0.28f}, {4, 0.1f}, {5, 0.04f}},
                       .attack = 0.015f, .release = 0.03f, .vibrato = {33, 0.3f}}},
    {"bird",      Tone{.partials = {{1, 1}, {2, 0.04f}},
                       .attack = 0.015f, .release = 0.025f, .vibrato = {55, 0.35f}}},

    {"shaker",    Noise{.resonance = 1.6f, .attack = 0.2f, .fadePower = 2}},
    {"splash",    Noise{.resonance = 0.7f, .attack = 0, .fadePower = 4}},
    {"wind",      Noise{.resonance = 1.8f}},
    {"rustle",    Noise{.resonance = 0.9f, .attack = 0.3f, .flutterHertz = 70}},

    {"voice",     Voice{}},
    {"growl",     Voice{.mouthSize = 1.35f, .growlDepth = 0.55f}},
};
// clang-format on

}  // namespace

// Matches the whole name, case included, from the top of the table, so the first of two entries
// with one name would win. A miss makes the search return the table's end, which must not be read,
// so it is turned into null here. `BeginTrack` in the score reader answers null with an error, and
// so no track reaches the mixer without an instrument.
const Instrument* Instrument::Find(std::string_view name) {
    const Instrument* found = std::ranges::find(INSTRUMENTS, name, &Instrument::name);
    return found == std::end(INSTRUMENTS) ? nullptr : found;
}

// The signal begins at the note's own start; the mixer shifts it to `note.start`, evens out its
// loudness and applies its strength.
Signal Instrument::Play(const Note& note) const {
    // The generic lambda is compiled for each type in the variant, so a new kind of sound needs a
    // `Play` that takes a `Note` and also returns a `Signal`. `strum` plays no part here, because
    // `NoteReader` has already spread the starts of a chord's notes.
    return std::visit([&](const auto& player) { return player.Play(note); }, sound);
}

}  // namespace tools
