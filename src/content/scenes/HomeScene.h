#pragma once

/// Registers the scene "Home": the garage with every bike and rider, and its three cameras.
void RegisterHomeScene();
