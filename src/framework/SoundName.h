/*
 * Lists the sounds that can be asked for by name; the values key `dicSound` in SoundManager, whose
 * play and stop calls accept them.
 */
#pragma once

#include "platform/core/EnumNames.h"

NAMED_ENUM(SoundName, None, UIClick, StartUpGame, Helicopter, PlayerShouting, PlayerScreaming, BikeImpactWood, TNT,
           PlayerYell, PlayerLaugh, PlayerEcited, PlayerAha, PlayerAlright, PlayerAwesome, PlayerHit, PlayerSurprise,
           CheckPoint, PopUI, Error, Appear, MotorStartUp, OpenBarrier, StartVoice, FinishVoice, BigPop, UiItemScale,
           TextUnlock, Coin, BodyHit, CameraFlash, FireWork, CroudCheer, Card, Teng, MoneyCounting);
