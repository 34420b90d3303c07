/*
 * Checks that preferences survive restarts, damaged files, a full disk and the sudden death of the
 * process. Values are set through Prefs, while the tests read or overwrite prefs.json in the data
 * folder behind its back. Restart brings the engine up again on the same folder, so what is read
 * afterwards has come through the file.
 */
#include "platform/storage/Prefs.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/core/Random.h"
#include "support/EngineTest.h"

using Stored = EngineTest;
using enum Log::Level;

namespace {

/// While it lives no file can grow past a few bytes, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit tiny{8, before_.rlim_max};
        // A write past the limit raises this signal, which would end the process; with it ignored,
        // the write fails with an error instead. Only the soft limit is lowered, so the destructor
        // may raise it again.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

/// Moves coins from one key to another for ever, a frame at a time.
[[noreturn]] void TransferUntilKilled(const std::string& folder) {
    const Engine engine({.dataDir = folder});
    while (true) {
        // The two values add up to zero at the end of each frame but not at the Save between them,
        // so a file written in mid-frame would show.
        Prefs::SetInt("from", Prefs::GetInt("from") - 1);
        Prefs::Save();
        Prefs::SetInt("to", Prefs::GetInt("to") + 1);
        Engine::Tick(0.01);
    }
}

}  // namespace

TEST_F(Stored, ValuesKeepTheirTypesOverARestart) {
    Prefs::SetInt("int", -2'000'000'000);
    Prefs::SetFloat("float", -22.1f);
    Prefs::SetFloat("whole float", 3);
    Prefs::SetString("text", "\"Đà Lạt\"\n");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Prefs::GetInt("int"), -2'000'000'000);
    EXPECT_EQ(Prefs::GetFloat("float"), -22.1f);
    // A whole number stored as a float must not pass for an int, so the fallback comes back.
    EXPECT_EQ(Prefs::GetInt("whole float", 7), 7);
    EXPECT_EQ(Prefs::GetString("text"), "\"Đà Lạt\"\n");
    EXPECT_EQ(Prefs::GetString("int", "fallback"), "fallback");
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(Stored, ChangesReachTheDiskWithoutBeingAsked) {
    for (const int coins : {111, 222}) {
        Prefs::SetInt("Coin", coins);
        Frames();
        const auto isOnDisk = [&] {
            return dataDir.Read("prefs.json").find(std::to_string(coins)) != std::string::npos;
        };
        // Polls for about 30 seconds at most, 6000 times 5 ms, since the write need not be
        // finished when the frame ends.
        for (int tries = 0; tries < 6000 && !isOnDisk(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_TRUE(isOnDisk());
    }
}

TEST_F(Stored, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    Prefs::SetInt("Coin", 500);
    const std::string deep = "{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    const std::string damages[] = {"", "{\"Coin\": 5", "[1]", "{\"Coin\": 1e999}", "\xFF\xFE", deep};
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage.substr(0, 20));
        // The restart comes before the damage, so the test counts on the new engine not reading
        // the file until the GetInt below.
        Restart();
        log.Clear();
        dataDir.Write("prefs.json", damage);
        EXPECT_EQ(Prefs::GetInt("Coin"), 500);
        EXPECT_EQ(log.Count("prefs.json is damaged", Error), 1);
        EXPECT_EQ(dataDir.Read("prefs.json.damaged"), damage);
    }
}

TEST_F(Stored, UnusableEntriesAreDroppedOneByOne) {
    dataDir.Write("prefs.json", R"({"huge": 99999999999, "vast": 1e300, "list": [1], "null": null, "Coin": 5})");
    EXPECT_EQ(Prefs::GetInt("Coin"), 5);
    for (const char* key : {"huge", "vast", "list", "null"}) {
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
        EXPECT_EQ(log.Count(key, Error), 1) << key;
    }
}

TEST_F(Stored, AFullDiskLeavesTheOldFileWholeUntilThereIsRoom) {
    Prefs::SetInt("Coin", 1);
    ASSERT_TRUE(Prefs::Flush());
    const std::string before = dataDir.Read("prefs.json");
    bool written = true;
    {
        const FullDisk full;
        Prefs::SetInt("Coin", 2);
        // Both attempts have to fail, yet only one line in the log is expected for them.
        written = Prefs::Flush() || Prefs::Flush();
        EXPECT_EQ(dataDir.Read("prefs.json"), before);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(log.Count("Preferences were not saved", Error), 1);
    Restart();
    EXPECT_EQ(Prefs::GetInt("Coin"), 2);
}

TEST(StoredUnderKills, TheFileIsAlwaysWholeAndHoldsWholeFrames) {
    const TempDir folder;
    folder.Write("prefs.json", R"({"from": 0, "to": 0})");
    Random random;
    int moved = 0;
    int longestLife = 10'000;  // microseconds; it grows until this computer gets a write done in it
    for (int kills = 0; kills < 200; ++kills) {
        if (moved == 0) longestLife += 10'000;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) TransferUntilKilled(folder.Path());
        std::this_thread::sleep_for(std::chrono::microseconds(random.Index(longestLife)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // A torn file makes parse throw, which fails the test.
        const auto stored = nlohmann::json::parse(folder.Read("prefs.json"));
        moved = stored.at("to");
        // A file caught halfway through a frame would hold, say, -6 in "from" and 5 in "to".
        ASSERT_EQ(stored.at("from"), -moved);
    }
    EXPECT_GT(moved, 0);
}
