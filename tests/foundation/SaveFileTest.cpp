/*
 * Exercises the save format through FileData: a round trip, the names under which members are
 * stored, files from older builds, members of the wrong type, damaged bytes and a save that fails.
 * The fixture saves one filled GameData as "save", and the tests either read that file's bytes and
 * alter them or build a file by hand with Nrbf::Write. Altered bytes go through LoadFrom into a
 * second file, which leaves the first one whole for comparison. Refused loads are matched against
 * the error log, so that nothing is lost silently.
 */
#include <filesystem>

#include "Base/FileData.h"
#include "foundation/GameData.h"
#include "platform/core/Random.h"
#include "platform/storage/Nrbf.h"
#include "support/EngineTest.h"

using enum Log::Level;

namespace {

class SaveFile : public EngineTest {
protected:
    // The values cover different kinds of member: text outside ASCII, a fraction, an enum, flags,
    // a nested object and a number too large for 32 bits.
    SaveFile() {
        data.gameConfig->SetFTUE_Level("Đường đua");
        data.gameConfig->SetTimePlayToShowAd(20.5f);
        data.gameConfig->SetReviceType(CurrencyType::Hard);
        data.gameConfig->adUseBackup = true;
        data.userData->SetIsRemovedAds(true);
        data.userData->SetAdRewarded(5'000'000'000);
        data.userData->SetTotalHardCurrency(7);
        data.userData->levelData->SetLevel(4);
        FileData::Save("save", data);
    }

    // The file "other" is written directly and not through FileData::Save, so it has no ".bak"
    // copy. Damaged bytes therefore give an empty result instead of being replaced by a good copy.
    std::optional<GameData> LoadFrom(const std::string& bytes) {
        dataDir.Write("other.gd", bytes);
        return FileData::Load<GameData>("other");
    }

    GameData data;
};

}  // namespace

TEST_F(SaveFile, GivesBackWhatWasSaved) {
    GameData loaded = FileData::Load<GameData>("save").value();
    EXPECT_EQ(loaded.Describe().ToJsonText(), data.Describe().ToJsonText());
    EXPECT_EQ(loaded.userData->adRewarded(), 5'000'000'000);
    EXPECT_EQ(loaded.gameConfig->reviceType(), CurrencyType::Hard);
}

TEST_F(SaveFile, NamesInheritedFieldsByTheirAccess) {
    const std::string bytes = dataDir.Read("save.gd");
    // Strings are stored behind a length byte, and including it in the search matches whole names.
    // Thus "_session" is not found inside "UserDataBase+_session", where a plus sign stands before
    // it.
    const auto has = [&](const std::string& name) { return bytes.find(char(name.size()) + name) != bytes.npos; };
    for (const char* name : {"_reviceType", "GameConfigBase+_reviceType", "UserDataBase+_session", "_adBanner"}) {
        EXPECT_TRUE(has(name)) << name;
    }
    for (const char* name : {"_session", "UserDataBase+_adBanner", "GameConfigBase+adUseBackup"}) {
        EXPECT_FALSE(has(name)) << name;
    }
}

TEST_F(SaveFile, AnOlderFileLoadsUnderEitherNameWithZerosForWhatItLacks) {
    // The members carry a base class prefix in some places and none in others, and "retired" has
    // no counterpart any more; loading must cope with all of it.
    const Nrbf::Object config{"GameConfig", "Old", {{"GameConfigBase+_reviceCountMax", -1}, {"retired", "x"}}};
    const Nrbf::Object user{"UserData", "Old", {{"_session", 3}, {"UserDataBase+_isVip", true}}};
    GameData old = LoadFrom(Nrbf::Write({"GameData", "Old", {{"userData", user}, {"gameConfig", config}}})).value();
    EXPECT_EQ(old.userData->session(), 3);
    EXPECT_TRUE(old.userData->isVIP());
    // An object the file lacks stays null, so code that uses levelData after loading an old file
    // has to allow for that.
    EXPECT_FALSE(old.userData->levelData);
    // Expected values are what the getters return, which need not be the stored ones: a missing
    // reward level reads as 10, and the stored -1 reads as 0.
    EXPECT_EQ(old.gameConfig->rewardLevel(), 10);
    EXPECT_EQ(old.gameConfig->adShowFromLevel(), 0);
    EXPECT_EQ(old.gameConfig->reviceCountMax(), 0);
    EXPECT_EQ(old.gameConfig->FTUE_Character(), "");
}

TEST_F(SaveFile, AMemberOfAnotherTypeCostsOnlyItself) {
    const Nrbf::Object car{"Car", "Old", {{"level", 3}}};
    const Nrbf::Object config{
        "GameConfig", "Old", {{"_aiAutoCenterDistance", 7}, {"_vehicleUnlockType", true}, {"_rankCompele", 3}}};
    // The ad flag is stored twice, as a number under the plain name and as a proper bool under the
    // prefixed one. The unusable entry must not hide the good one.
    const Nrbf::Object user{"UserData",
                            "Old",
                            {{"_isRemovedAds", 1},
                             {"UserDataBase+_isRemovedAds", true},
                             {"UserDataBase+_versionInstall", 4.0f},
                             {"levelData", car},
                             {"totalWin", 7}}};
    GameData read = LoadFrom(Nrbf::Write({"GameData", "Old", {{"gameConfig", config}, {"userData", user}}})).value();
    EXPECT_EQ(read.gameConfig->aiAutoCenterDistance(), 50);
    EXPECT_EQ(read.gameConfig->vehicleUnlockType(), 1);
    EXPECT_EQ(read.gameConfig->rankCompele(), 3);
    EXPECT_TRUE(read.userData->isRemovedAds()) << "its other name holds it soundly";
    EXPECT_EQ(read.userData->versionInstall(), 0);
    // A Car in place of the level data is not taken over, yet levelData is not null here, unlike
    // when the member is missing altogether.
    EXPECT_EQ(read.userData->levelData->processScale, 2);
    // This member comes after the unusable ones, so reading it correctly shows that they were
    // skipped at their full length.
    EXPECT_EQ(read.userData->totalWin, 7);
    EXPECT_EQ(log.Count("is stored as another type", Warning), 4);
    EXPECT_EQ(log.Count("_vehicleUnlockType is stored as another type", Warning), 1);
}

TEST_F(SaveFile, EveryTruncationLoadsAsNothingAndIsSetAside) {
    const std::string bytes = dataDir.Read("save.gd");
    // Runs through every length from empty to one byte short of the whole, so there are as many
    // failed loads as the file has bytes.
    for (std::size_t size = 0; size < bytes.size(); ++size) ASSERT_FALSE(LoadFrom(bytes.substr(0, size))) << size;
    EXPECT_EQ(log.Count("[LoadData] Error other", Error), std::ssize(bytes));
    // Each refused file replaces the one set aside before, which leaves the longest cut.
    EXPECT_EQ(dataDir.Read("other.gd.damaged"), bytes.substr(0, bytes.size() - 1));
}

TEST_F(SaveFile, CorruptionsLoadAsNothingOrAsARecordThatCanBeSavedAgain) {
    const std::string bytes = dataDir.Read("save.gd");
    Random random;
    int refused = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string corrupt = bytes;
        for (int hits = 1 + random.Index(4); hits > 0; --hits) {
            const int value = random.Index(random.Chance(0.5f) ? 20 : 256);  // small ones pass for record codes
            // The bool is used as the number of bytes to replace. Usually it is 1 and a byte is
            // overwritten; otherwise it is 0 and a byte is inserted, which shifts everything
            // behind it.
            corrupt.replace(random.Index(corrupt.size()), random.Chance(0.9f), 1, static_cast<char>(value));
        }
        const std::optional<GameData> loaded = LoadFrom(corrupt);
        refused += !loaded;
        // A changed byte may still give a readable record. Such a record is saved and loaded again
        // in just one round out of fifty, to keep the run short.
        if (!loaded || round % 50 != 0) continue;
        FileData::Save("again", *loaded);
        ASSERT_TRUE(FileData::Load<GameData>("again")) << round;
    }
    EXPECT_GT(refused, 0);
    // Equal counts mean that each refusal was logged once and no accepted file raised an error.
    EXPECT_EQ(log.Count("[LoadData] Error other", Error), refused);
}

TEST_F(SaveFile, AFailedSaveIsReportedAndLeavesThePreviousOneAndItsCopy) {
    const std::string before = dataDir.Read("save.gd");
    // A directory under the name of the temporary file keeps the save from opening it, so the
    // failure comes before the real file is touched.
    std::filesystem::create_directory(dataDir.Path() + "/save.gd.new");
    int failures = 0;
    // The record being saved is blank, so the removed-ads flag read back below can only come from
    // the earlier save.
    FileData::Save("save", GameData(), [&](const std::exception&) { ++failures; });
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(log.Count("save.gd", Error), 1);
    EXPECT_EQ(dataDir.Read("save.gd.bak"), before);
    EXPECT_TRUE(FileData::Load<GameData>("save").value().userData->isRemovedAds());
}
