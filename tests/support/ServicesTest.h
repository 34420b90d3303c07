#pragma once

#include <nlohmann/json.hpp>
#include <sstream>

#include "analytics/FirebaseRemote.h"
#include "content/Foundation.h"
#include "foundation/DataManager.h"
#include "support/EngineTest.h"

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

    /// The journal's records of that kind since the last call, each as its name followed by its parameters.
    std::vector<std::string> TakeJournal(const std::string& kind = "event") {
        std::vector<std::string> records;
        std::istringstream lines(dataDir.Read("analytics.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            const auto record = nlohmann::json::parse(line);
            if (record["kind"] == kind)
                records.push_back(record["name"].get<std::string>() + record["parameters"].dump());
        }
        dataDir.Write("analytics.jsonl", "");
        return records;
    }
};
