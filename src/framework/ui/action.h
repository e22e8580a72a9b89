#pragma once

#include <string_view>

namespace talvoro {

// The commands that a menu panel is driven by.
enum class Operating {
    callMenu,
    left,
    right,
    up,
    upReleased,
    down,
    downReleased,
    confirm,
    cancel,
    esc,
    anyKey,
    pressDown,
    pressUp,
    keyTouchSkip,
    tabLeft,
    tabRight
};

constexpr std::string_view EnumNames(Operating) {
    return "callMenu, left, right, up, upReleased, down, downReleased, confirm, cancel, esc, "
           "anyKey, pressDown, pressUp, keyTouchSkip, tabLeft, tabRight";
}

// An entry of the panel stack.
class IAction {
public:
    virtual ~IAction() = default;

    virtual void Execute(Operating op) = 0;
    virtual bool IsObjActive() const = 0;
    virtual void Close() = 0;

    // True for a panel that takes commands even while panel input is off.
    virtual bool IsAlwaysListening() const { return false; }
};

}  // namespace talvoro
