#pragma once

#include "platform/scene/Component.h"

class Motorbike;

enum class CRASHTYPE {
    Normal,  ///< crashes after lasting contact with the world
    Finish,  ///< ends the ride on meeting a finish collider
};

/// What `CheckCrash` and `CheckCrashTest` share: a part that ends the ride of the bike above it.
class CrashSensor : public Component {
public:
    bool isBody = false;      ///< the rider's body
    float timeToKill = 0.5f;  ///< seconds of unbroken contact
    float currentTime = 0;
    CRASHTYPE crashType = CRASHTYPE::Normal;

protected:
    void OnCollisionEnter(const Contact& contact) override;
    void OnCollisionStay(const Contact& contact) override;
    void OnCollisionExit(const Contact& contact) override;

private:
    virtual Motorbike& Bike() const = 0;
};

/// The sensor of a `BikeController`. Lasting contact is harmless past the finish line, and with what is tagged so.
class CheckCrash : public CrashSensor {
    Motorbike& Bike() const override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnCollisionStay(const Contact& contact) override;
};

/// The sensor of a `BikeTest`.
class CheckCrashTest : public CrashSensor {
    Motorbike& Bike() const override;
};

/// On the rider's body: ends the ride when, past the finish line, the rider meets a finish collider.
class CheckCrashBody : public Component {
    void OnCollisionEnter(const Contact& contact) override;
};
