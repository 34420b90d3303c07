/*
 * Builds the fixture's world and turns requests into readable answers. Install restarts the
 * engine, removes saved files, sets the services and loads data and remote configuration;
 * StartNetworks then brings up the ads. Ask records callbacks in answers, while Tap and Shows work
 * through the visible interface.
 */
#include "ads/AdsTest.h"

#include "analytics/FirebaseRemote.h"
#include "content/Foundation.h"
#include "content/ads/AdsContent.h"
#include "foundation/DataManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/services/ServicesConfig.h"
#include "platform/storage/Files.h"
#include "platform/ui/UiQuery.h"
#include "support/Journal.h"

void AdsTest::Install(const std::string& ads) {
    Restart();
    for (const char* file : {"analytics.jsonl", "prefs.json"}) Files::Delete(Engine::DataPath(file));
    Files::Delete(Engine::DataPath(Engine::Options().appId + ".gd"));
    // Comes before AddStartServices, so the services start with this section in force.
    UseServices(ads);
    RegisterAds();
    AddStartServices();
    AdsManager::CheckInstance();
    AdsManager::instance()->Start(DataManager::DOLoad());
    AdsManager::instance()->Start(Base::FirebaseRemote::Init());
    Advance(kMoment);
    log.Clear();
}

void AdsTest::StartNetworks() {
    AdsManager::instance()->Start(AdsManager::DOInit(true));
    ASSERT_TRUE(AdvanceUntil([] { return AdsManager::State().IsInit; }));
    // IsInit says only that the networks are up; their first loads need this extra time.
    Advance(2.5);
}

void AdsTest::Boot(const std::string& ads) {
    Install(ads);
    StartNetworks();
}

void AdsTest::UseServices(const std::string& ads) {
    ServicesConfig::Use(R"({"ads": )" + ads + "}");
}

void AdsTest::Ask(AdType type, bool force) {
    answers.clear();
    // Captures the fixture, so a callback that comes late still appends to the current answers.
    const auto note = [this](AdEvent event, AdType served) {
        answers += fmt::format("{}{} {}", answers.empty() ? "" : ", ", ToString(event), ToString(served));
    };
    if (type == AdType::Inter) return AdsManager::ShowInterstitial(note, "place", "item", force);
    AdsManager::ShowVideoReward(note, "place", "item");
}

void AdsTest::Watch() {
    Advance(kWholeAd);
    // Ads that end by themselves, and requests without one, leave no button for Tap to fail on.
    if (Shows("Reward earned")) Tap("CloseAd");
    Advance(kMoment);
}

void AdsTest::Tap(const std::string& button) {
    const Ref<SceneObject> control = Scenes::FindByName(button);
    ASSERT_TRUE(control) << button;
    Input::FingerDown(0, UiQuery::ScreenPoint(*control));
    Input::FingerUp(0, UiQuery::ScreenPoint(*control));
    Frames(3);
}

bool AdsTest::Shows(const std::string& text) const {
    // Compares whole texts, so a part of a label does not match.
    return std::ranges::count(UiQuery::VisibleTexts(), text) > 0;
}

int AdsTest::Sent(const std::string& name) const {
    return CountInJournal(dataDir, name);
}
