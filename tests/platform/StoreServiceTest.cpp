/*
 * Drives the store through its buttons as a player would and checks what is reported and what is
 * remembered. Press makes a button and clicks it, Confirm answers the dialog, and results gather
 * in outcomes in the order they arrive. Restart starts a new engine on the same data folder, so a
 * receipt found afterwards must have come from disk.
 */
#include <gmock/gmock.h>

#include "platform/services/PurchaseButton.h"
#include "platform/services/ServicesConfig.h"
#include "platform/ui/UiControls.h"
#include "platform/ui/UiQuery.h"
#include "support/EngineTest.h"

namespace {

class LocalStore : public EngineTest {
protected:
    void Connect() {
        StoreService::Start({{"hat", "Hat", "$1"}, {"cap", "Cap", "$2"}});
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(AdvanceUntil(StoreService::IsReady));
    }

    /// Presses a new purchase button.
    SceneObject& Press(const std::string& product) {
        SceneObject& object = SceneObject::Create(product);
        UiButton& button = object.Add<UiButton>();
        PurchaseButton& purchase = object.Add<PurchaseButton>();
        purchase.productId = product;
        purchase.onPurchaseComplete = [this](const StoreProduct& bought) { outcomes.push_back(bought.id); };
        purchase.onPurchaseFailed = [this](const StoreProduct&, const PurchaseFailure& failure) {
            outcomes.emplace_back(ToString(failure.reason));
        };
        button.onClick();
        Frames();
        return object;
    }

    // The dialog must be open, since the control that is found is used at once.
    void Confirm() { UiQuery::FindControl("ConfirmPurchase")->Get<UiButton>()->onClick(); }

    std::vector<std::string> outcomes;
};

TEST_F(LocalStore, AnswersEachPurchaseOnceAndKeepsAReceiptOnlyForASuccess) {
    Press("hat");
    Connect();
    Press("scarf");
    Press("hat");
    // The hat still waits for its confirmation, so the cap is refused and the Confirm that follows
    // buys the hat.
    Press("cap");
    Confirm();
    // Switching off the button that asked cancels its purchase and closes the dialog.
    Press("cap").SetActive(false);
    EXPECT_FALSE(UiQuery::FindControl("ConfirmPurchase"));
    ServicesConfig::Use(R"({"store": {"declines": true}})");
    Press("cap");
    Confirm();
    EXPECT_THAT(outcomes, testing::ElementsAre("StoreUnavailable", "UnknownProduct", "AlreadyUnderWay", "hat",
                                               "Canceled", "Declined"));
    Restart();
    Connect();
    EXPECT_TRUE(StoreService::HasReceipt("hat"));
    EXPECT_FALSE(StoreService::HasReceipt("cap"));
}

TEST_F(LocalStore, SalvagesDamagedReceiptsWithOneErrorAndSellsOn) {
    const struct {
        std::string file;
        bool hasHat = false;
    } cases[] = {{""},
                 {R"({"products": ["hat")"},
                 {R"(["hat"])"},
                 {R"({"products": "hat"})"},
                 {R"({"products": )" + std::string(100'000, '[')},
                 {R"({"products": [7, "hat", null, {}]})", true}};
    for (const auto& [file, hasHat] : cases) {
        SCOPED_TRACE(file.substr(0, 40));
        Restart();
        dataDir.Write("receipts.json", file);
        log.Clear();
        Connect();
        Press("cap");
        Confirm();
        Restart();
        Connect();
        // The count spans both loads: one error for the damaged file, however many entries are
        // bad, and none for the file rewritten by the cap's purchase.
        EXPECT_EQ(log.Count("receipts.json", Log::Level::Error), 1);
        EXPECT_EQ(StoreService::HasReceipt("hat"), hasHat);
        EXPECT_TRUE(StoreService::HasReceipt("cap"));
    }
}

}  // namespace
