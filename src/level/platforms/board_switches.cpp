/*
 * Passes the cat's coming and going on to lists of moving boards, as their move and stop flags.
 * BoardSwitch does the work through Tell, over the lists that a subclass gives in Lists. In the
 * plain mode boards are told to move while the cat stays and told not to when it leaves, unless
 * once is set. With backWhenToTheEnd, MovingBoards starts them on entry and OnTick sends them back
 * on arrival.
 */
#include "level/platforms/board_switches.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/game/tag_name.h"
#include "level/platforms/moving_board.h"

namespace talvoro {
namespace {

void SendBack(Ref<MovingBoard> board) {
    if (!board) return;
    board->SetMove(false);
    board->SetStop(false);
}

}  // namespace

// Takes the setter as a member pointer, so both flags share one walk over the lists. Empty entries
// are skipped.
void BoardSwitch::Tell(void (MovingBoard::*set)(bool), bool flag) {
    for (const BoardList* list : Lists()) {
        for (const Ref<MovingBoard>& board : *list) {
            if (board) ((*board).*set)(flag);
        }
    }
}

void BoardSwitch::SetBoardsStop(bool flag) {
    Tell(&MovingBoard::SetStop, flag);
}
void BoardSwitch::SetBoardsMove(bool flag) {
    Tell(&MovingBoard::SetMove, flag);
}

void BoardSwitch::OnBodyEnter(Collider& body) {
    if (body.HasTag(TagName::Player)) SetBoardsStop(false);
}

void BoardSwitch::OnBodyStay(Collider& body) {
    if (body.HasTag(TagName::Player)) SetBoardsMove(true);
}

void BoardSwitch::OnBodyLeave(Collider& body) {
    // With once set, leaving changes nothing and the boards keep their move flag.
    if (once || !body.HasTag(TagName::Player)) return;
    SetBoardsMove(false);
    SetBoardsStop(false);
}

void MovingMultiBoardsSwitch::Describe(Schema<MovingMultiBoardsSwitch>& schema) {
    schema.Field("Boards", &MovingMultiBoardsSwitch::Boards);
    schema.Field("otherBorads", &MovingMultiBoardsSwitch::otherBorads);
    schema.Field("once", &MovingMultiBoardsSwitch::once);
    schema.Action("SetBoardsStop", &MovingMultiBoardsSwitch::SetBoardsStop);
    schema.Action("SetBoardsMove", &MovingMultiBoardsSwitch::SetBoardsMove);
}

void MovingBoards::Describe(Schema<MovingBoards>& schema) {
    schema.Field("Board", &MovingBoards::Board);
    schema.Field("_Board", &MovingBoards::_Board);
    schema.Field("once", &MovingBoards::once);
    schema.Field("backWhenToTheEnd", &MovingBoards::backWhenToTheEnd);
}

void MovingBoards::OnBodyEnter(Collider& body) {
    BoardSwitch::OnBodyEnter(body);
    if (!backWhenToTheEnd || !body.HasTag(TagName::Player)) return;
    SetBoardsMove(true);
    moving = true;
}

void MovingBoards::OnBodyStay(Collider& body) {
    // Held back in this mode, or a cat that stays would set the move flag again after OnTick has
    // sent the boards back.
    if (!backWhenToTheEnd) BoardSwitch::OnBodyStay(body);
}

void MovingBoards::OnBodyLeave(Collider& body) {
    if (!backWhenToTheEnd) BoardSwitch::OnBodyLeave(body);
}

void MovingBoards::OnTick() {
    if (!moving) return;
    for (std::size_t i = 0; i < Board.size(); ++i) {
        if (!Board[i] || !Board[i]->OnTheEnd) continue;
        SendBack(Board[i]);
        // Boards are paired by index, and _Board may be the shorter list. The partner is sent back
        // with its board, whether or not it has arrived itself.
        if (i < _Board.size()) SendBack(_Board[i]);
        moving = false;
    }
}

}  // namespace talvoro
