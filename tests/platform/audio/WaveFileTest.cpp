/*
 * Reads one wave file whole and again through a streaming reader, in pieces and after seeks, and
 * expects the same samples.
 */
#include <algorithm>

#include "platform/audio/wave/WaveFile.h"
#include "platform/base/Application.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using WaveReaderTest = test::EngineTest;

TEST_F(WaveReaderTest, PiecesAndSeeksGiveTheFileAsItIs) {
    const std::string file = Application::AssetPath("Sounds/Music/Theme.wav");
    const auto whole = ReadWave(file);
    auto reader = WaveReader::Open(file);
    ASSERT_TRUE(whole && reader);
    const std::size_t channels = whole->format.channels;

    std::vector<std::int16_t> read;
    std::vector<std::int16_t> piece(1001 * channels);  // pieces that do not divide the file evenly
    // Read counts samples, not frames, and returns 0 at the end. The last piece is short, so only
    // its first part is appended.
    for (std::size_t got; (got = reader->Read(piece)) > 0;) read.insert(read.end(), piece.begin(), piece.begin() + got);
    EXPECT_TRUE(read == whole->samples);

    const std::size_t last = whole->format.frames - 3;
    reader->Seek(last);
    EXPECT_EQ(reader->Read(piece), 3 * channels);
    EXPECT_TRUE(std::equal(piece.begin(), piece.begin() + 3 * channels, whole->samples.end() - 3 * channels));
    // A seek past the end is allowed and simply leaves nothing to read.
    reader->Seek(whole->format.frames + 10);
    EXPECT_EQ(reader->Read(piece), 0u);
}

}  // namespace
}  // namespace engine
