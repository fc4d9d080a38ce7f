/*
 * Reads a score line by line into a list of sounds. A line's first word decides whether it opens a
 * sound or a track, defines a phrase, changes a setting or continues the open track's notes.
 * Phrases and repeats are written out before `NoteReader` sees them, so it meets only plain words.
 * The first mistake ends the reading with an error that names its line.
 */
#include "tools/bake/sound/ScoreReader.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "platform/base/Strings.h"
#include "tools/bake/sound/Instrument.h"
#include "tools/bake/sound/NoteReader.h"

namespace tools {
namespace {

constexpr double SECONDS_PER_MINUTE = 60;
constexpr double MOST_REPEATS = 100;

class ScoreReader {
public:
    std::vector<Sound> sounds;

    // The order of the tests matters. Phrases may stand before the first sound, and once a track
    // is open any line without one of the three keywords is read as notes, so a sound's settings
    // must come before its tracks.
    void ReadLine(const std::string& keyword, const Words& rest) {
        if (keyword == "sound") {
            BeginSound(engine::Join(rest, " "));
        } else if (keyword == "phrase") {
            if (rest.empty()) throw ScoreError("a phrase needs a name");
            // Expanded when defined, so a phrase can use only phrases above it. Its notes are not
            // checked until a track plays them, and a mistake in one is reported at the line that
            // uses it.
            m_phrases['$' + rest.front()] = Expand({rest.begin() + 1, rest.end()});
        } else if (sounds.empty()) {
            throw ScoreError(fmt::format("'{}' stands before the first sound", keyword));
        } else if (keyword == "track") {
            BeginTrack(rest);
        } else if (m_notes) {
            Words words = rest;
            words.insert(words.begin(), keyword);
            // The track is looked up anew for each word because the vectors that hold sounds and
            // tracks may move as they grow. `m_notes` belongs to the last track of the last sound.
            for (const std::string& word : Expand(words)) m_notes->Read(word, sounds.back().tracks.back());
        } else {
            if (rest.size() != 1) throw ScoreError("expected a setting with one value, or a track");
            ReadSetting(keyword, rest.front());
        }
    }

private:
    // The path later becomes a file below the output folder, so `..` is refused anywhere in it,
    // even within a name. A repeated path would overwrite the earlier sound's file.
    void BeginSound(const std::string& path) {
        if (!path.starts_with("Sounds/") || path.find("..") != std::string::npos) {
            throw ScoreError(fmt::format("'{}' is not a path below Sounds/", path));
        }
        if (std::ranges::count(sounds, path, &Sound::path)) throw ScoreError(fmt::format("'{}' comes twice", path));
        sounds.emplace_back().path = path;
        // Tempo and open track end with their sound, while phrases stay for the whole score.
        m_secondsPerBeat = 1;
        m_notes.reset();
    }

    void ReadSetting(const std::string& name, const std::string& value) {
        Sound& sound = sounds.back();
        if (name == "tempo") {
            // The loop is stored in seconds, so a later tempo would leave it at the old length. At
            // tempo 120 a beat lasts 0.5 s, and a loop of 16 beats is 8 s.
            if (sound.loopLength > 0) throw ScoreError("the tempo must come before the loop");
            m_secondsPerBeat = SECONDS_PER_MINUTE / ReadNumber(value, 30, 300);
        } else if (name == "loop") {
            sound.loopLength = ReadNumber(value, 1, NoteReader::MOST_BEATS) * m_secondsPerBeat;
        } else if (name == "loudness") {
            sound.loudness = float(ReadNumber(value, -40, -16));
        } else if (name == "reverb") {
            sound.reverb = float(ReadNumber(value, 0, 1));
        } else {
            throw ScoreError(fmt::format("there is no setting '{}'", name));
        }
    }

    void BeginTrack(const Words& words) {
        // An instrument and its pairs make an odd count. An empty line of options counts as even,
        // so `front` below has a word to return.
        if (words.size() % 2 == 0) throw ScoreError("a track needs an instrument, and each option a value");
        Track& track = sounds.back().tracks.emplace_back();
        track.instrument = Instrument::Find(words.front());
        if (!track.instrument) throw ScoreError(fmt::format("there is no instrument '{}'", words.front()));

        float transpose = 0;
        for (std::size_t i = 1; i < words.size(); i += 2) {
            if (words[i] == "level") {
                track.level = float(ReadNumber(words[i + 1], -60, 0));
            } else if (words[i] == "pan") {
                track.pan = float(ReadNumber(words[i + 1], -1, 1));
            } else if (words[i] == "transpose") {
                transpose = float(ReadNumber(words[i + 1], -24, 24));
            } else {
                throw ScoreError(fmt::format("there is no track option '{}'", words[i]));
            }
        }
        // A new reader starts at beat 0, which makes the tracks of a sound play together.
        m_notes.emplace(m_secondsPerBeat, transpose);
    }

    /// Writes out phrases and repeats.
    Words Expand(const Words& words) const {
        // A stack: the first group collects the line itself, and those above it the repeats still
        // open. `a ( b c )x2 d` becomes `a b c b c d`.
        std::vector<Words> groups(1);
        const auto append = [&](const Words& more) { std::ranges::copy(more, std::back_inserter(groups.back())); };
        for (const std::string& word : words) {
            if (word == "(") {
                groups.emplace_back();
            } else if (word.starts_with(")x")) {
                if (groups.size() == 1) throw ScoreError("a repeat ends that never began");
                // The group leaves the stack first, so that `append` writes to the one around it.
                const Words group = std::move(groups.back());
                groups.pop_back();
                // A fraction is dropped: 2.5 gives two rounds. The limit holds for one repeat, and
                // nested repeats multiply.
                for (double left = ReadNumber(word.substr(2), 1, MOST_REPEATS); left >= 1; --left) append(group);
            } else if (word.starts_with('$')) {
                if (!m_phrases.contains(word)) throw ScoreError(fmt::format("there is no phrase '{}'", word));
                // Stored phrases are already written out, so they need no second expansion.
                append(m_phrases.at(word));
            } else {
                groups.back().push_back(word);
            }
        }
        if (groups.size() > 1) throw ScoreError("a repeat does not end on its line");
        return groups.front();
    }

    std::map<std::string, Words> m_phrases;
    double m_secondsPerBeat = 1;
    // Empty until a sound's first track, which is how `ReadLine` tells settings from notes.
    std::optional<NoteReader> m_notes;  // of the track that is open
};

}  // namespace

std::vector<Sound> ReadScore(std::istream& text, const std::string& name) {
    ScoreReader reader;
    // Blank lines are counted too, so the number matches the file.
    int number = 1;
    for (std::string line; std::getline(text, line); ++number) {
        const Words words = SplitWords(line);
        try {
            if (!words.empty()) reader.ReadLine(words.front(), {words.begin() + 1, words.end()});
        } catch (const ScoreError& error) {
            throw ScoreError(fmt::format("{}:{}: {}", name, number, error.what()));
        }
    }
    return reader.sounds;
}

}  // namespace tools
