#pragma once

enum class TRIGGERTYPE { Event, StartPoint, EndPoint, StopCamera, StartCamera, SwitchTarget, Item, Dead };
enum class TRIGGERCYCLE { Once, Always };
/// Whether a placed object gets a box trigger and a `Trigger` of its own, or is set off by something else.
enum class TRIGGERBY { Default, Other };
enum class ITEMTYPE { TNT };
enum class PREFABTYPE { Coin, Key };
/// The direction of the ray that seats placed coins.
enum class CHECKDISTANCE { Down, Up };
/// Which target of a level's camera is assigned.
enum class CAMERASET { Follow, LookAt, Both };
/// What is assigned: the level's look target or the bike's body.
enum class CAMERATARGET { TargetLookat, CenterBody };
/// What the camera follows once it has been told to look at something.
enum class FOLLOWMODE { FollowBike, Stop, FollowTarget, FollowLastTarget };
