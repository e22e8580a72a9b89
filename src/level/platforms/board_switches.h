#pragma once

#include <array>

#include "engine/scene/component.h"

namespace talvoro {

class MovingBoard;

// A pressure plate. Its boards travel out while the cat stands on it, and back when the cat leaves.
class BoardSwitch : public Component {
public:
    bool once = false;  // the boards stay out

    void SetBoardsStop(bool flag);
    void SetBoardsMove(bool flag);

    void OnBodyEnter(Collider& body) override;
    void OnBodyStay(Collider& body) override;
    void OnBodyLeave(Collider& body) override;

protected:
    using BoardList = std::vector<Ref<MovingBoard>>;

    // The boards of this world and their copies in the other; an entry may be empty.
    virtual std::array<const BoardList*, 2> Lists() const = 0;

private:
    void Tell(void (MovingBoard::*set)(bool), bool flag);
};

class MovingMultiBoardsSwitch : public BoardSwitch {
public:
    BoardList Boards;
    BoardList otherBorads;

    static void Describe(Schema<MovingMultiBoardsSwitch>& schema);

private:
    std::array<const BoardList*, 2> Lists() const override { return {&Boards, &otherBorads}; }
};

// A plate that can also send its boards on one trip, out and back, at a touch.
class MovingBoards : public BoardSwitch {
public:
    BoardList Board;
    BoardList _Board;  // the other world's, index for index
    bool backWhenToTheEnd = false;
    bool moving = false;

    static void Describe(Schema<MovingBoards>& schema);

    void OnTick() override;
    void OnBodyEnter(Collider& body) override;
    void OnBodyStay(Collider& body) override;
    void OnBodyLeave(Collider& body) override;

private:
    std::array<const BoardList*, 2> Lists() const override { return {&Board, &_Board}; }
};

}  // namespace talvoro
