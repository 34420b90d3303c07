#pragma once

class SceneObject;

/// For the start scene: the data store, analytics, the debug switch and the state machine, each on a root object of
/// its own that outlives the scene.
void AddStartServices();

/// For the scene "Loading": the device services, on the managers' object.
void AddDeviceServices(SceneObject& managers);

/// For the game's main canvas: makes it the root that UI animations measure from, and watches its shape.
void AddUiRootServices(SceneObject& canvas);
