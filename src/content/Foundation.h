#pragma once

class SceneObject;

/// For the start scene: the data store, analytics, the debug switch and the state machine, each on a root object of
/// its own that outlives the scene.
void AddStartServices();

/// For the scene "Loading": the device services, on the managers' object.
void AddDeviceServices(SceneObject& managers);
