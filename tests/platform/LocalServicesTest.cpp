#include "platform/device/Device.h"
#include "platform/services/AnalyticsJournal.h"
#include "platform/services/ServicesConfig.h"
#include "support/EngineTest.h"

using Services = EngineTest;
using enum Log::Level;

TEST_F(Services, AMalformedFileGivesOneErrorAndTheDefaults) {
    // One closing brace is missing. The "None" in it is readable, yet must not take effect, so the
    // device counts as online. The other texts are valid JSON that is no object, and 99,999 nested
    // arrays.
    const std::string offline = R"({"device": {"reachability": "None"})";
    for (const std::string& text : {offline, std::string("7"), offline + ",\"a\":" + std::string(99'999, '[')}) {
        Restart();
        log.Clear();
        dataDir.Write("services.json", text);
        EXPECT_TRUE(Device::IsOnline());
        EXPECT_EQ(Device::Platform(), RuntimePlatform::Linux);
        EXPECT_EQ(log.Count("services.json", Error), 1);
    }
}

TEST_F(Services, ABadValueIsNamedOnceAndSparesItsNeighbours) {
    dataDir.Write("services.json",
                  R"({"ads": {"banner": {"delay": 1e300, "fill": "yes", "count": 2.5, "ok": 3}, "mrec": []},
                                       "device": {"platform": "Toaster", "reachability": "None"}})");
    // The second round must give the same answers without logging again. Five values are unusable:
    // delay, fill, count, mrec and platform; "ok" and the reachability beside them still apply.
    for (int reading = 0; reading < 2; ++reading) {
        const ServiceSettings banner = ServicesConfig::Section("ads").Section("banner");
        EXPECT_EQ(banner.Number("delay", 1), 1);
        EXPECT_FALSE(banner.Bool("fill", false));
        EXPECT_EQ(banner.Int("count", 9), 9);
        EXPECT_EQ(banner.Int("ok", 9), 3);
        EXPECT_EQ(ServicesConfig::Section("ads").Section("mrec").Text("id", "none"), "none");
        EXPECT_EQ(Device::Platform(), RuntimePlatform::Linux);
        EXPECT_FALSE(Device::IsOnline());
    }
    EXPECT_EQ(log.Count("ads.banner.delay", Error), 1);
    EXPECT_EQ(log.Count("services.json", Error), 5);
}

TEST_F(Services, TheJournalStaysBounded) {
    // Forty-five entries of a tenth of the limit come to 4.5 limits, so old ones have to be
    // dropped, while the newest must survive.
    const std::string padding(AnalyticsJournal::kSizeLimit / 10, 'x');
    for (int i = 0; i < 45; ++i) AnalyticsJournal::Write("event", "e" + std::to_string(i), {{"padding", padding}});
    const std::string kept = dataDir.Read("analytics.old.jsonl") + dataDir.Read("analytics.jsonl");
    EXPECT_LT(kept.size(), 2 * AnalyticsJournal::kSizeLimit);
    EXPECT_NE(kept.find("\"e44\""), std::string::npos);
}

TEST_F(Services, OnlyWebAddressesAreOpened) {
    for (const char* url : {"", "file:///etc/passwd", "--help", "https://a.example/ x", "javascript:alert(1)"}) {
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    }
    EXPECT_TRUE(Device::OpenUrl("https://example.com/privacy?a=1&b=2"));
}
