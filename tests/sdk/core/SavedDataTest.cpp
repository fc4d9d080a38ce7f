/*
 * Checks that the player's progress survives restarts, damaged or deleted files, a moved folder, a
 * full disk and being killed in the middle of a save. Progress lives in static fields and pairs,
 * which Save hands to a queue that writes the files, with Preferences as a mirror of the same
 * values. Init reads them back, and when it has to recover from a loss it sends an event with the
 * cause. Tests therefore play in one Launch, spoil something on the disk, and call Init in the
 * next to see which copy answered.
 */
#include <filesystem>
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/outside/firebase/FirebaseStandIn.h"
#include "platform/storage/Preferences.h"
#include "sdk/core/storage/SavedData.h"
#include "sdk/core/storage/SavedDataFiles.h"
#include "tests/support/Mishaps.h"
#include "tests/support/sdk/SdkTest.h"

namespace ombrelo {
namespace {

using namespace engine;
using testing::ElementsAre;
namespace fs = std::filesystem;

// The first start leaves the main and temporary files alike and no backup. Once further saves are
// done, the backup holds the save before the last and the temporary file is gone.
constexpr const char* MAIN = "saved_data.json";
constexpr const char* TEMP = "saved_data_temp.json";
constexpr const char* BACKUP = "saved_data_backup.json";

/// The processor time of this thread, which a busy machine does not stretch.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

class SavedDataTest : public test::SdkTest {
protected:
    // Autosaving runs from SavedData::Update, so it moves with the simulated frames.
    SavedDataTest() { services.input = SavedData::Update; }

    static std::string InFile(std::string_view key, std::string_view file = MAIN) {
        // A missing file is read as an empty object, so it gives "none" just as a missing key
        // does.
        const SavedPairs pairs = FromJson<SavedDataParserPairs>(Read(file).value_or("{}")).ToDictionary();
        return pairs.Find(key) ? *pairs.Find(key) : "none";
    }

    static std::vector<std::string> Recoveries() {
        std::vector<std::string> causes;
        for (const auto& event : FirebaseStandIn::Installed().events) {
            // A recovery's cause is the first parameter of its event, and at() throws if an event
            // has none.
            causes.push_back(std::get<std::string>(event.parameters.at(0).value));
        }
        return causes;
    }

    /// Leaves 7 diamonds in the main file and 6 in the backup.
    static void PlayOnce() {
        Launch([] {
            SavedData::Init();
            // The second save turns the file of the first into the backup.
            for (const int diamonds : {6, 7}) {
                SavedData::SetInt("dia", diamonds);
                SavedData::Save();
            }
        });
    }

    static void Delete(std::initializer_list<const char*> names) {
        for (const char* name : names) fs::remove_all(Application::DataPath(name));
    }
};

TEST_F(SavedDataTest, AFirstAndASecondStart) {
    Launch([] {
        Application::version = "1.2.3";
        SavedData::Init();
        EXPECT_TRUE(SavedData::first_run);
        EXPECT_EQ(SavedData::session_num, 1);
        EXPECT_THAT(SavedData::player_id, testing::MatchesRegex("[0-9]{3}[0-9A-Z]{13}"));
        // The file is padded to a fixed size, whatever little it holds.
        EXPECT_EQ(Read(MAIN)->size(), 100'000);
        EXPECT_EQ(Read(TEMP), Read(MAIN));
        EXPECT_EQ(Read(BACKUP), std::nullopt);

        // Halves go to the even number: 10.5 is saved as 10 and 11.5 as 12.
        for (const auto& [played, saved] : {std::pair{10.5, "10"}, {11.5, "12"}}) {
            SavedData::total_play_time = played;
            SavedData::Save();
            EXPECT_EQ(InFile("total_play_time"), saved);
        }
        EXPECT_EQ(InFile("total_play_time", BACKUP), "10");
        EXPECT_EQ(Read(TEMP), std::nullopt);
    });

    const std::string id = InFile("player_id");
    const double firstLaunch = Time::UnixTime();
    // The clock is moved on so that a first launch time taken anew could not pass for the saved
    // one.
    Time::SetUnixTime(firstLaunch + 5000);
    Application::version = "2.0.74";
    SavedData::Init();
    EXPECT_FALSE(SavedData::first_run);
    EXPECT_EQ(SavedData::player_id, id);
    EXPECT_EQ(SavedData::session_num, 2);
    EXPECT_EQ(SavedData::total_play_time, 12);
    EXPECT_EQ(SavedData::first_launch_timestamp, firstLaunch);
    // A version becomes one number with three digits for each lower part: 1.2.3 gives 1002003 and
    // 2.0.74 gives 2000074.
    EXPECT_EQ(SavedData::first_launch_version_code, 1002003);
    // In memory this is still the version of the launch before, while the file already holds the
    // present one for the next start.
    EXPECT_EQ(SavedData::last_launch_version_code, 1002003);
    EXPECT_EQ(InFile("last_launch_version_code"), "2000074");
    EXPECT_THAT(Recoveries(), ElementsAre());
}

TEST_F(SavedDataTest, TheMirrorAnswersWhenTheFilesAreDeletedOrDamaged) {
    PlayOnce();
    const std::string id = InFile("player_id");
    int session = 1;
    const auto expectRecovery = [&](const char* cause) {
        // The session must go on counting through each recovery, so a recovered start is an
        // ordinary next start and not a first one.
        ++session;
        Launch([&] {
            SavedData::Init();
            EXPECT_FALSE(SavedData::first_run);
            EXPECT_EQ(SavedData::player_id, id);
            EXPECT_EQ(SavedData::session_num, session);
            EXPECT_EQ(SavedData::GetInt("dia"), 7);
            EXPECT_THAT(Recoveries(), ElementsAre(cause));
        });
    };
    Delete({MAIN, TEMP, BACKUP});
    expectRecovery("file_does_not_exist");
    for (const std::string& text : BadTexts()) {
        // All three files are spoiled, since a sound backup would otherwise answer before the
        // mirror.
        for (const char* name : {MAIN, TEMP, BACKUP}) Write(name, text);
        expectRecovery("file_parse_failed");
    }
}

TEST_F(SavedDataTest, ABackupAloneIsEnoughAndCompletesTheMirror) {
    PlayOnce();
    // The engine folder holds the preferences, so the mirror goes together with the main file and
    // only the backup is left.
    Delete({MAIN, "engine"});
    SavedData::Init();
    EXPECT_FALSE(SavedData::first_run);
    EXPECT_EQ(SavedData::GetInt("dia"), 6);
    // Reading the backup must also write its values into the new mirror.
    EXPECT_EQ(Preferences::GetString("dia"), "6");
}

TEST_F(SavedDataTest, AMovedFolderIsReadWhereItIsElseWhereItWas) {
    PlayOnce();
    const std::string old = Application::dataFolder;
    for (const bool filesMoved : {true, false}) {
        Launch([&] {
            Application::dataFolder = old + (filesMoved ? "-whole" : "-empty");
            fs::copy(old, Application::dataFolder, fs::copy_options::recursive);
            // In the first round the new folder has its own main file, marked with 8. In the
            // second it has none of the three, only the copied preferences, and the 7 must come
            // from the old place.
            filesMoved ? Write(MAIN, R"({"pairs":[{"k":"dia","v":"8"}]})") : Delete({MAIN, TEMP, BACKUP});
            SavedData::Init();
            EXPECT_EQ(InFile("dia"), filesMoved ? "8" : "7");
            // A second start in the same folder must not report the move again.
            SavedData::Init();
            EXPECT_THAT(Recoveries(), ElementsAre("data_path_changed"));
        });
    }
}

TEST_F(SavedDataTest, ADamagedFileIsReportedAtMostFiveTimes) {
    PlayOnce();
    const tools::Services& web = StartServices();
    Write(MAIN, "{ & broken");
    SavedData::Init();
    // The 6 is the backup's value, as the main file with 7 no longer parses.
    EXPECT_EQ(SavedData::GetInt("dia"), 6);
    Settle();
    ASSERT_EQ(web.Requests().size(), 1);
    const Json report = web.Requests("/v3/insert/temp_event").at(0)["params"];
    EXPECT_EQ(report["bundle_id"], Application::identifier);
    EXPECT_EQ(report["param1"], "saved_data_error_v2");
    EXPECT_THAT(report["event_data"].AsString(), testing::StartsWith("SavedData::GetSavedData: Failed To read /"));

    Write("other.json", "[");
    // One report went out above, so only four of these six failures are sent before the limit of
    // five.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(SavedData::ReadSavedData(Application::DataPath("other.json")));
    Settle();
    EXPECT_EQ(web.Requests().size(), 5);
}

TEST_F(SavedDataTest, TheFileHasItsExactShape) {
    const auto textOf = [](std::vector<SavedDataParserPair> pairs) {
        SavedDataFiles::SaveToFile(std::move(pairs), Application::dataFolder);
        return *Read(MAIN);
    };
    // The empty list takes 18 characters, and 99,982 spaces make it 100,000.
    EXPECT_EQ(textOf({}), "{\n\t\"pairs\":[\n\t]\n}\n" + std::string(99'982, ' '));
    // Quotes that are bare and quotes that are already escaped both end up with a single backslash
    // in the file.
    EXPECT_THAT(textOf({{"b", R"({"x":1})"}, {"a", R"({\"y\":2})"}}),
                testing::StartsWith("{\n\t\"pairs\":[\n\t\t{\n\t\t\t\"k\":\"b\",\n\t\t\t\"v\":\"{\\\"x\\\":1}\"\n\t\t},"
                                    "\n\t\t{\n\t\t\t\"k\":\"a\",\n\t\t\t\"v\":\"{\\\"y\\\":2}\"\n\t\t}\n\t]\n}\n "));
    const std::string oneShort = textOf({{"a", std::string(99'952, 'x')}});  // 99,999 characters before padding
    EXPECT_EQ(oneShort.size(), 100'000);
    // The closing newline is the hundred-thousandth character, so no room is left for spaces.
    EXPECT_TRUE(oneShort.ends_with("]\n}\n"));
    // A text beyond the fixed size is written whole, with neither newline nor padding.
    EXPECT_TRUE(textOf({{"long", std::string(100'000, 'x')}}).ends_with("]\n}"));
}

TEST_F(SavedDataTest, AnyTextComesBackFromTheFileAsItWasStored) {
    const std::string texts[] = {R"({"a":"b"})", "{\n\t\"a\": 1}", R"({"a":"x\"y\\"})", R"({"a":"\n"})",
                                 "{\\",          R"(say \"hi\")",  "žąsis \x01",        ""};
    // This locale writes a decimal comma, which the double below must survive on its way out and
    // back.
    Application::locale = "de_DE";
    SavedData::Init();
    for (const std::string& text : texts) {
        SavedData::SetJSON("json " + text, text);
        SavedData::SetString("string " + text, text);
    }
    SavedData::SetDouble("double", -1234.5);
    SavedData::SetString("words", "12 apples");
    // These two keys belong to the empty text: one is deleted, so its JSON reads as empty, and the
    // other is overwritten with 3.
    SavedData::DeleteKey("json ");
    SavedData::SetInt("string ", 3);
    SavedData::Save();
    // With the mirror emptied, the values below can come only from the file.
    Preferences::DeleteAll();

    SavedData::Init();
    for (const std::string& text : texts) {
        EXPECT_EQ(SavedData::GetJSON("json " + text), text);
        EXPECT_EQ(SavedData::GetString("string " + text), text.empty() ? "3" : text);
    }
    EXPECT_FALSE(SavedData::HasKey("json "));
    EXPECT_EQ(SavedData::GetString("double"), "-1234,5");
    EXPECT_EQ(SavedData::GetDouble("double"), -1234.5);
    // A text that merely begins with a number is no number, so the default of 9 is returned.
    EXPECT_EQ(SavedData::GetInt("words", 9), 9);
}

TEST_F(SavedDataTest, AutosaveCountsFromTheFirstChange) {
    SavedData::Init();
    SavedData::SetInt("a", 1);
    RunSeconds(0.6f);
    SavedData::SetInt("b", 2);
    // This is 0.95 seconds after the first change, just short of the one-second delay; the next
    // step reaches 1.05, though the second change is then only 0.45 old.
    RunSeconds(0.35f);
    EXPECT_EQ(InFile("a"), "none");
    RunSeconds(0.1f);
    // The two values are joined as text, "1" and "2".
    EXPECT_EQ(InFile("a") + InFile("b"), "12");

    SavedData::SetAutosaveState(false);
    SavedData::SetInt("a", 3);
    RunSeconds(2);
    EXPECT_EQ(InFile("a"), "1");
}

TEST_F(SavedDataTest, GivenPairsAreSavedOnlyWithAllTheLaunchFacts) {
    SavedData::Init();
    SavedPairs pairs = FromJson<SavedDataParserPairs>(*Read(MAIN)).ToDictionary();
    pairs.Set("player_id", "other");
    pairs.Set("session_num", "many");
    // One launch fact that is not a number makes the whole set be refused, and the values in
    // memory stay as they were.
    EXPECT_FALSE(SavedData::Save(pairs));
    EXPECT_NE(SavedData::player_id, "other");

    pairs.Set("session_num", "40");
    EXPECT_TRUE(SavedData::Save(pairs));
    EXPECT_EQ(SavedData::GetInt("session_num"), 40);
    EXPECT_EQ(InFile("player_id"), "other");
}

TEST_F(SavedDataTest, ClearOutlastsTheWritesThatWereQueued) {
    SavedData::Init();
    SavedData::SetInt("dia", 7);
    ASSERT_FALSE(CreateFolder(Application::DataPath("copy")));
    // The value 7 has been set but not saved, so the export must take what is in memory.
    SavedData::Export("copy");
    for (int i = 0; i < 5; ++i) SavedData::Save();
    // Writes may still be queued at this point, and none of them may bring a file back after the
    // clearing. The export queued before them must still be completed.
    SavedData::Clear();
    EXPECT_EQ(SavedData::GetInt("dia", -1), -1);
    EXPECT_EQ(InFile("dia", "copy/saved_data.json"), "7");
    EXPECT_FALSE(SavedDataFiles::AnyExists(Application::dataFolder));
    SavedData::Init();
    EXPECT_TRUE(SavedData::first_run);
}

TEST_F(SavedDataTest, KilledWhileSavingItComesBackAsAStateThatWasSaved) {
    constexpr int KILLS = 40;
    constexpr int KEYS = 50;
    PlayOnce();
    const std::string id = InFile("player_id");
    std::string lastSeen = "none";
    for (int kill = 0; kill < KILLS; ++kill) {
        // The marker of the last round must go first, or the wait below would end before the new
        // child has saved.
        Delete({"saving"});
        {
            const test::ChildProcess game([] {
                SavedData::Init();
                // Each child goes on from the state it finds, so the states keep growing from kill
                // to kill.
                for (int state = SavedData::GetInt("key0") + 1, saves = 0;; ++state) {
                    for (int key = 0; key < KEYS; ++key) SavedData::SetInt(fmt::format("key{}", key), state);
                    // Besides the keys that all states share, each state leaves one key of its
                    // own, which later betrays a state that was only partly saved.
                    SavedData::SetInt(fmt::format("reached{}", state), 1);
                    SavedData::Save();
                    // Waiting here means that at least one save is complete before the marker
                    // appears, so each round must leave a newer state than the last.
                    SavedData::WaitForWrites();
                    if (++saves == 1) Write("saving", "");
                }
            });
            ASSERT_TRUE(RunUntil(
                [] {
                    // The child runs in real time, so the simulated wait has to be slowed by a
                    // real sleep.
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    return FileExists(Application::DataPath("saving"));
                },
                600));
            // A random pause of up to 20 milliseconds lets the kill fall at different points of
            // the child's saving.
            std::this_thread::sleep_for(std::chrono::microseconds(Random::Int(0, 20'000)));
        }

        // The main file must be readable straight after the kill, before a start has had the
        // chance to mend anything.
        EXPECT_NE(InFile("key0"), lastSeen);
        lastSeen = InFile("key0");
        Launch([&] {
            SavedData::Init();
            EXPECT_FALSE(SavedData::first_run);
            EXPECT_EQ(SavedData::player_id, id);
            EXPECT_THAT(Recoveries(), ElementsAre());
            for (int key = 0; key < KEYS; ++key) EXPECT_EQ(SavedData::GetString(fmt::format("key{}", key)), lastSeen);
            // If the file holds state 12, nothing of state 13 may show, for instance from a mirror
            // that had got ahead of it.
            EXPECT_FALSE(SavedData::HasKey(fmt::format("reached{}", std::stoi(lastSeen) + 1)));
        });
    }
}

TEST_F(SavedDataTest, AFullDiskOrAReadOnlyFolderIsLoggedAndLosesNothing) {
    PlayOnce();
    SavedData::Init();
    const auto before = std::pair(Read(MAIN), Read(BACKUP));
    const auto playOn = [this](int diamonds) {
        SavedData::SetInt("dia", diamonds);
        // Autosave comes one second after the change, so 1.1 seconds is enough for one attempt.
        RunSeconds(1.1f);
        Settle();
        EXPECT_EQ(SavedData::GetInt("dia"), diamonds);
    };
    {
        // The space is half of the 100,000 characters that a save takes, so the write breaks off
        // part of the way.
        const test::FullDisk disk(50'000);
        playOn(8);
    }
    {
        const test::ReadOnlyFolder folder(Application::dataFolder);
        playOn(9);
    }
    EXPECT_EQ(TimesLogged("SavedData::SaveToFile: Failed to write"), 2);
    // The comparison is made inside EXPECT_TRUE so that a failure does not print whole files.
    EXPECT_TRUE(std::pair(Read(MAIN), Read(BACKUP)) == before);

    playOn(10);
    EXPECT_EQ(InFile("dia"), "10");
}

TEST_F(SavedDataTest, SavingNeitherWaitsForTheDiskNorCostsAMillisecond) {
    SavedData::Init();
    for (int key = 0; key < 500; ++key) {
        SavedData::SetJSON(fmt::format("Purchase_some_item_{}", key), R"({"x":1.2345678,"y":2.3456789,"z":0})");
    }
    const auto before = std::pair(Read(MAIN), Read("engine/preferences.json"));
    std::promise<void> disk;
    // This job holds the save queue until the promise is kept. If Save waited for the disk, the
    // test would hang on the next line. Sharing the future makes the job copyable.
    SaveQueue().Queue([busy = disk.get_future().share()] { busy.wait(); });
    SavedData::Save();
    // Neither the file nor the mirror's may have changed while the queue is held.
    EXPECT_TRUE(ReadFile(Application::DataPath(MAIN)) == before.first);
    EXPECT_TRUE(ReadFile(Application::DataPath("engine/preferences.json")) == before.second);
    // The queue is let go here; without this the first WaitForWrites below would not return.
    disk.set_value();

    std::vector<double> milliseconds;
    for (int i = 0; i < 21; ++i) {
        // Each measurement starts with an empty queue, so that earlier writes do not add to its
        // cost.
        SavedData::WaitForWrites();
        const double start = ThreadMilliseconds();
        SavedData::Save();
        milliseconds.push_back(ThreadMilliseconds() - start);
    }
    std::ranges::sort(milliseconds);
    // The middle of 21 sorted times is the eleventh, which a few slow runs do not move.
    const double median = milliseconds[milliseconds.size() / 2];
    RecordProperty("milliseconds", std::to_string(median));
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // Sanitizers slow the code down, so with them the time is recorded but not judged.
    EXPECT_LT(median, 1);
#endif
}

}  // namespace
}  // namespace ombrelo
