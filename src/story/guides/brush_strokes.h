#pragma once

#include "cat/controller/cat_triggers.h"

// Shrines and pictures that paint themselves, stroke by stroke, as the cat comes by.
namespace talvoro {

class Animator;
class WallPaint;

// The double-jump shrine: three pairs of strokes light up, and the cat tries its gift out. The walk
// of that try holds only while something else keeps the input off.
class BihuaAction : public CatTrigger {
public:
    Ref<Object> part1_1, part1_2, part2_1, part2_2, part3_1, part3_2;
    Ref<Object> EffectNode;
    Ref<Object> subtitle;

    static void Describe(Schema<BihuaAction>& schema);

    void OnStart() override;

private:
    void OnCatEnter(PlayerControl& cat) override;
    Sequence EffectShow(Ref<PlayerControl> cat);

    bool _isActive = true;
};

// A wall painting that gives the double jump, and shows itself anew at every visit.
class BihuaAction_2 : public CatTrigger {
public:
    Ref<WallPaint> Bihua;
    Ref<Object> EffectNode;

    static void Describe(Schema<BihuaAction_2>& schema);

    void OnStart() override;

private:
    void OnCatEnter(PlayerControl& cat) override;
    Sequence EffectShow();
};

// Reveals a picture one stroke at a time, in both worlds at once, and then makes it blink.
class AllBihuaShowScript : public CatTrigger {
public:
    bool BothWorld = true;
    Ref<AllBihuaShowScript> otherWorldTrigger;
    Ref<Object> PictureParent;
    Ref<Object> OtherWorldPictureParent;
    Ref<Object> subtitle;
    float IntervalTime = 1.5f;
    bool IsActive = true;
    bool IsOver = false;

    static void Describe(Schema<AllBihuaShowScript>& schema);

    void OnCreate() override;

private:
    void OnCatEnter(PlayerControl& cat) override;
    void ShowPictures(bool shown);
    Sequence StartShow();

    std::vector<Ref<Animator>> Pictures;
    std::vector<Ref<Animator>> OtherWorldPictures;
    std::size_t _index = 0;
};

// Drifts to x = 8.4 and back, for ever.
class BihuaMove : public Component {
public:
    void OnStart() override;
};

}  // namespace talvoro
