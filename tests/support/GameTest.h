#pragma once

#include "drive/Driver.h"
#include "support/EngineTest.h"

/// The whole game, about to start in an empty data folder. A command that does not hold fails the test.
class GameTest : public testing::Test {
protected:
    GameTest() = default;
    explicit GameTest(int fps) : game({.dataDir = dataDir.Path(), .fps = fps}) {}

    TempDir dataDir;
    LogCapture log;
    Driver game{{.dataDir = dataDir.Path()}};
};
