#pragma once

/// The scene "Loading": the managers and the UI, on one object that stays for the whole run.
void RegisterLoadingScene();
