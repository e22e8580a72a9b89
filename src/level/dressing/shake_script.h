#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace talvoro {

// Jolts its object about at random. It stays where the last jolt left it.
class ShakeScript : public Component {
public:
    // The arguments of Shake, for calls from scene files.
    struct Tremor {
        Vec3 power{};
        float time = 0;
        Vec3 roPower{};
        bool always = false;

        static void Describe(Schema<Tremor>& schema);
    };

    bool shakeType_x = true;
    bool shakeType_y = true;
    bool shakeType_z = true;
    bool shakeType_rotation = true;
    int shakeInterval = 2;     // frames
    bool alwaysShake = false;  // never dies down

    static void Describe(Schema<ShakeScript>& schema);
    void OnTick() override;

    void Shake(Vec3 power, float time, Vec3 roPower, bool always);

private:
    void ShakeBy(Tremor next) { Shake(next.power, next.time, next.roPower, next.always); }
    void Jolt();
    Vec3 Within(Vec3 reach);

    Tremor tremor;
    bool shaking = false;
    int frames = 0;
    Random random{GetHandle().index};
};

}  // namespace talvoro
