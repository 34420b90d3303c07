#pragma once

#include "analytics/FirebaseRemote.h"
#include "content/Foundation.h"
#include "foundation/DataManager.h"
#include "support/EngineTest.h"
#include "support/Journal.h"

/// An empty world in which the data store and analytics can be started, as the start scene starts them.
class ServicesTest : public EngineTest {
protected:
    void RunToEnd(Routine routine) {
        const RoutineHandle running = DataManager::instance()->Start(std::move(routine));
        ASSERT_TRUE(AdvanceUntil([&] { return !running.IsRunning(); }));
    }
    void LoadData() {
        AddStartServices();
        RunToEnd(DataManager::DOLoad());
    }
    void StartAnalytics() {
        LoadData();
        RunToEnd(Base::FirebaseRemote::Init());
    }

    std::vector<std::string> TakeJournal(const std::string& kind = "event") { return ::TakeJournal(dataDir, kind); }
};
