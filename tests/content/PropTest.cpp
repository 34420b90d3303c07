/*
 * Tries each kind of prop on a short track with a real ride. Load writes the level text around the
 * pieces under test and spawns it as the scene "Trial"; Ride then holds the gas up to a given
 * speed, and Outcome tells how it ended and waits for the revive after a crash. Positions are
 * measured from the start of the pieces, so the run-up has negative ones.
 */
#include "content/levels/CameraFraming.h"
#include "content/levels/LevelBuilder.h"
#include "framework/GUIManager.h"
#include "framework/GameManager.h"
#include "gameplay/PlaneFly.h"
#include "support/CurrentBike.h"
#include "support/GameTest.h"

using namespace ZorvGame::Ultilities;

namespace {

constexpr float kRunUp = 70;
// Ride lets go of the gas only above the speed it is given, so this one amounts to full gas.
constexpr float kFast = 100;

/// A short level: a run-up with a checkpoint at its start, the pieces under test, and a run-out.
class PropTest : public GameTest {
protected:
    PropTest() { Begin(); }

    void Begin() {
        game.Level("Level_GasStation_02");
        // The scene reads file_ when it is built, not when it is registered, so one registration
        // serves each later Load.
        Scenes::Register("Trial", [this] { BuildLevel(Campaign()[1], LevelFile::Parse("trial", file_)); });
    }

    /// From the start of the pieces under test.
    static float Distance() { return BikeDistance() - Track::kRunIn - kRunUp; }

    // The pieces are pasted between two commas, so they must be complete JSON objects without a
    // comma at either end.
    void Load(const std::string& pieces) {
        file_ =
            fmt::format(R"({{"track": [{{"piece": "flat", "length": {}, "props": [{{"prop": "checkpoint", "at": 2}}]}},
                                           {}, {{"piece": "flat", "length": 30}}]}})",
                        kRunUp, pieces);
        GUIManager::Instance().currentLevelName = "Trial";
        LevelManager::Instance().SpawnLevel(0.5f, false, false);
        AwaitStart();
    }

    void AwaitStart() {
        game.Until(
            "the start", [&] { return game.Status() == "Playing" && game.HasButton("Gas"); }, 20);
        game.Wait(0.5);
    }

    /// Keeps to a speed with the gas alone, until the bike has gone that far or the race is over.
    void Ride(float speed, float distance = 1e4f) {
        game.Until(
            "the ride's end",
            [&] {
                // The track runs towards negative x, hence the minus sign for the forward speed.
                // The gas is also released once the race stops running.
                game.Hold("gas", GameManager::Instance().IsRaceRunning() && -Bike().body->Velocity().x < speed);
                return Distance() > distance || Bike().crashed;
            },
            90);
        // A held button would otherwise carry over into the next ride.
        game.Hold("gas", false);
    }

    /// How the ride has ended. After a crash it waits for the revive.
    std::string Outcome() {
        // Must be read before the wait, after which the status is "Playing" again.
        const std::string status = game.Status();
        if (status == "Lose") AwaitStart();
        return status;
    }

private:
    std::string file_;
};

// Both arguments are fragments that begin with the value of their first field. On(kFlat, "boost"
// in quotes) gives a flat piece of length 80 whose props list holds one boost.
std::string On(const std::string& piece, const std::string& prop) {
    return fmt::format(R"({{"piece": {}, "props": [{{"prop": {}}}]}})", piece, prop);
}

struct Trial {
    const char* name;
    std::string pieces;
    float safeSpeed, deadlySpeed;  ///< 0 where there is none
};

// These strings must stay above kTrials, which is built from them during static initialisation, in
// the order of definition.
const std::string kFlat = R"("flat", "length": 80)";
const std::string kJump = R"({"piece": "kicker", "height": 1.2, "angle": 14})";
// Brings its own leading comma because it follows another piece, while kHurdle ends with one
// because it precedes a piece. The gap drops by the 1.2 that the kicker has climbed, so the track
// is level again behind it.
const std::string kLeap = "," + kJump + R"(, {"piece": "gap", "length": 8, "rise": -1.2})";
const std::string kHurdle = kJump + R"(, {"piece": "drop", "height": 1.2},)";

// The safe speed comes first, then the deadly one. Which is the higher depends on the prop: the
// gap needs speed and punishes 4, while the crane lets a rider at 3 through and punishes full gas.
const Trial kTrials[] = {
    {"Gap", On(kFlat, R"("boost")") + kLeap, kFast, 4},
    {"CratesAtSpeed", On(kFlat, R"("crates", "rows": 4)"), kFast, 0},
    {"HayAtACrawl", On(R"("flat", "length": 10)", R"("hay", "rows": 4)"), 3, 0},
    {"Spikes", kHurdle + On(kFlat, R"("spikes", "at": 1, "length": 4)"), kFast, 4},
    {"Tnt", kHurdle + On(kFlat, R"("tnt", "at": 6)"), kFast, 4},
    {"TntThatGoesOffAhead", On(kFlat, R"("tnt", "lead": 25)"), kFast, 0},
    {"TntChain", On(kFlat, R"("tntChain")"), kFast, 11},
    {"Saw", On(kFlat, R"("saw", "along": 3)"), 0, 8},
    {"Windmill", On(kFlat, R"("windmill")"), 12, 0},
    {"WindmillSetAgainstTheRider", On(kFlat, R"("windmill", "at": 40, "phase": 50, "lead": 40)"), 0, kFast},
    {"BridgeBehind", On(R"("gap", "length": 40)", R"("bridge")"), kFast, 6},
    {"BridgeAhead", On(R"("gap", "length": 20)", R"("bridge", "falls": "ahead")"), 0, kFast},
    {"Lift", On(R"("gap", "length": 16, "rise": 6)", R"("lift")"), 5, 0},
    {"Crane", On(R"("gap", "length": 50, "rise": 5)", R"("crane")"), 3, kFast},
    {"Helicopter", On(R"("gap", "length": 80)", R"("helicopter", "height": 4)"), 11, kFast},
    {"SwingDeck", On(R"("gap", "length": 16)", R"("swingDeck", "lead": 7)"), 3, kFast},
    {"Drawbridge", On(R"("gap", "length": 12)", R"("drawbridge", "from": -60, "lead": 8, "seconds": 2)"), 3, kFast},
    {"Rockfall", On(kFlat, R"("rockfall", "seconds": 2.7)"), 9, kFast},
    {"Crossing", On(kFlat, R"("crossing")"), 7, kFast},
    {"Boulder", On(kFlat, R"("boulder")") + kLeap, kFast, 7},
    {"Train", On(kFlat, R"("train")") + kLeap, kFast, 7},
};

class TrialTest : public PropTest, public testing::WithParamInterface<Trial> {};

// The crash comes first: the second ride, from the checkpoint, then shows that the prop has been set up afresh.
TEST_P(TrialTest, CrashesARiderAtTheWrongSpeedAndLetsOneAtTheRightSpeedThrough) {
    Load(GetParam().pieces);
    if (GetParam().deadlySpeed > 0) {
        Ride(GetParam().deadlySpeed);
        // Has to stop the test on failure: Outcome waits for the revive only after "Lose", and the
        // second ride needs that fresh start.
        ASSERT_EQ(Outcome(), "Lose");
    }
    if (GetParam().safeSpeed > 0) {
        Ride(GetParam().safeSpeed);
        EXPECT_EQ(Outcome(), "Finish") << "at " << Distance();
    }
}

INSTANTIATE_TEST_SUITE_P(, TrialTest, testing::ValuesIn(kTrials), [](const auto& info) { return info.param.name; });

TEST_F(PropTest, TheTestRiderGetsPastWhatNeedsPatienceOnlyWithItsHints) {
    const struct {
        std::string pieces, hint;  ///< {0} is just short of the pieces, {1} well into them
    } cases[] = {
        {On(kFlat, R"("crossing")"), "pass {0} {1}"},
        {On(kFlat, R"("rockfall", "seconds": 2.7)"), "stop {0} 2  # it rolls by"},
        {On(R"("gap", "length": 12)", R"("drawbridge", "from": -60, "lead": 8, "seconds": 4)"), "await {0} {1}"},
        {On(R"("gap", "length": 16)", R"("swingDeck", "lead": 7)"), "limit {0} {1} 2"},
    };
    for (const auto& [pieces, hint] : cases) {
        SCOPED_TRACE(hint);
        Load(pieces);
        // The bike's distance along the spline less its distance from the pieces is where they
        // begin on the spline. With the bike at 40 and Distance at -48 that is 88, and the hints
        // receive 82.5 and 102.
        const float start = Bike().PlayerPosOnSpline() * Bike().spline->Length() - Distance();
        // The ride without hints must fail, or the one with them would prove nothing.
        ASSERT_THROW(game.Ride(), DriveError);
        game.Ride(ParseHints(fmt::format(fmt::runtime(hint), start - 5.5f, start + 14)));  // once revived
        Begin();
    }
}

TEST_F(PropTest, AChaseIsTakenUpAgainFromACheckpointWithinIt) {
    Load(R"({"piece": "flat", "length": 150, "props": [{"prop": "train"}, {"prop": "checkpoint", "at": 40}]})" + kLeap);
    // Goes past the checkpoint at 40, so that both slow attempts start again from there, in the
    // middle of the chase.
    Ride(kFast, 45);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Ride(5);
        // Read before Outcome, because the revive moves the bike back.
        EXPECT_LT(Distance(), 120) << "caught well before the gap";
        ASSERT_EQ(Outcome(), "Lose");
    }
}

TEST_F(PropTest, ACueThatWouldLieBehindACheckpointIsMovedUpToIt) {
    // The checkpoint lies at 2 on a run-up of 70, so at -68. A lead of 110 would put the cue well
    // before it, where a revived rider never passes.
    Load(On(R"("gap", "length": 12)", R"("drawbridge", "from": -60, "lead": 110)"));
    Ride(kFast, -50);
    // Crashes on purpose to restart from the checkpoint; the bridge must come down for this second
    // ride as well.
    Bike().PerformCrash();
    AwaitStart();
    Ride(kFast);
    EXPECT_EQ(Outcome(), "Finish");
}

TEST_F(PropTest, ThePlaneComesDownAheadOfTheRiderAndLeavesItsWreck) {
    Load(On(kFlat, R"("plane", "at": 30)"));
    Ride(kFast, -20);
    // The reference turns false once the plane is destroyed, which is how the check below notices
    // that it has gone. At 28 the rider is still short of the plane's place at 30.
    const Ref<PlaneFly> plane = Scenes::Find<PlaneFly>();
    ASSERT_TRUE(plane);
    Ride(kFast, 28);
    EXPECT_FALSE(plane);
    EXPECT_TRUE(Scenes::FindByName("Wreck"));
    Ride(kFast);
    EXPECT_EQ(Outcome(), "Finish");
}

}  // namespace
