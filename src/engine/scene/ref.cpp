/*
 * Hands each entity a slot in one shared table, so that a Handle can be checked after its target
 * is gone. Retire raises the slot's generation, which makes older handles fail to match.
 */
#include "engine/scene/ref.h"

#include "engine/scene/description.h"

namespace talvoro {

struct Entity::Table {
    std::vector<Slot> slots{kEmptySlot};
    std::vector<std::uint32_t> free;
};

const Entity::Slot Entity::kEmptySlot{nullptr, 0};
const Entity::Slot* Entity::slots_ = &kEmptySlot;

Entity::Table& Entity::GetTable() {
    // Never freed: a static Ref may be looked at until the very end of the program.
    static Table& table = *new Table;
    return table;
}

Entity::Entity() {
    Table& table = GetTable();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
        // Generation 1 keeps real handles apart from the default one, 0 and 0.
        table.slots.push_back({nullptr, 1});
        // Growing may have moved the slots, and Find reads through this pointer.
        slots_ = table.slots.data();
    }
    const std::uint32_t index = table.free.back();
    table.free.pop_back();
    table.slots[index].entity = this;
    handle_ = {index, table.slots[index].generation};
}

Entity::~Entity() {
    Retire();
}

void Entity::Retire() {
    // The destructor calls this again after Life has; by then the slot may belong to another
    // entity.
    if (!IsAlive()) return;
    Table& table = GetTable();
    table.slots[handle_.index] = {nullptr, handle_.generation + 1};
    table.free.push_back(handle_.index);
}

void PanicOnEmptyRef(const std::type_info& pointer) {
    Panic("followed an empty reference, of type " + ClassName(pointer));
}

}  // namespace talvoro
