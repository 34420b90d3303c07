#pragma once

/// Runs the engine in the open window, feeding it touches, keys and the app's comings and goings, until the window is
/// closed or the process is told to end. The game has then been told of the quit.
void RunWindowLoop();
