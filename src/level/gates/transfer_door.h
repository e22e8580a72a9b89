#pragma once

#include "engine/render/material.h"
#include "framework/game/managed_behaviour.h"

namespace talvoro {

class PlayerControl;
class Renderer;

// Takes the cat to its partner door and throws it out there with a small jump.
class TransferDoor : public ManagedBehaviour {
public:
    Ref<TransferDoor> Destination;
    bool faceRight = false;  // on coming out of the partner
    Ref<Renderer> _fxDoor;   // glows while the cat is in the near zone
    Ref<Collider> _catNearDetecter;
    float fxTime = 1;
    float fxSpeed = 1;

    static void Describe(Schema<TransferDoor>& schema);

    // The door doesn't answer to this body until it has left.
    void AddToIgnoreList(Ref<Object> objectToIgnore);
    static void matFloatUpdater(Material& mat, std::string_view matProperty, float fxTimeBegin,
                                float fxTimeEnd, float timeflow);
    virtual void Splash();

    void OnStart() override;
    void AutoUpdate() override;
    void OnBodyEnter(Collider& body) override;
    void OnBodyLeave(Collider& body) override;

private:
    void TakeCat(float z);
    Sequence beginJump();
    void ThrowCatOut();

    Ref<PlayerControl> role;
    std::vector<Ref<Object>> _ignoreList;
    MaterialRef _fxmat;
    Bounds _catNearDetecterBounds;
    float _time = 0;
};

}  // namespace talvoro
