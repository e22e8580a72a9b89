/*
 * Records the lifecycle of test objects: each hook override hands its name to one private method,
 * which notes it in a list and then calls the test's callback. List and callback are static, so
 * all probes in the process share them, and the list shows the order of hooks across objects.
 */
#pragma once

#include "engine/scene/schema.h"

namespace talvoro {

// Writes down the hooks that it gets, and does what a test tells it to in each.
class Probe : public Component {
public:
    struct Stop {
        float wait = 0;
        Ref<Object> place;

        static void Describe(Schema<Stop>& schema) {
            schema.Field("wait", &Stop::wait);
            schema.Field("place", &Stop::place).Required();
        }
    };

    static inline std::vector<std::string> heard;
    static inline std::function<void(Probe&, std::string_view hook)> react;

    float power = 1;
    Color color;
    Ref<Probe> partner;
    std::vector<Stop> stops;
    Template spawn;
    Event onDone;

    static void Describe(Schema<Probe>& schema) {
        schema.Field("power", &Probe::power);
        schema.Field("color", &Probe::color);
        schema.Field("partner", &Probe::partner);
        schema.Field("stops", &Probe::stops);
        schema.Field("spawn", &Probe::spawn);
        schema.Field("onDone", &Probe::onDone);
        schema.Action("Boost", &Probe::Boost);
    }

    void Boost(float by) { power += by; }

    void OnCreate() override { Hear("create"); }
    void OnEnable() override { Hear("enable"); }
    void OnStart() override { Hear("start"); }
    void OnTick() override { Hear("tick"); }
    void OnDisable() override { Hear("disable"); }
    void OnDestroy() override { Hear("destroy"); }

private:
    void Hear(const std::string& hook) {
        // Noted before reacting, so hooks that the reaction sets off are listed after this one. An
        // object named A lists "A create" first.
        heard.push_back(Owner().name + " " + hook);
        // With no reaction set, the probe only records.
        if (react) react(*this, hook);
    }
};

class EarlyProbe : public Probe {
public:
    static constexpr int kOrder = -1;
};

}  // namespace talvoro
