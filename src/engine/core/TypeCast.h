#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

// Where a cast lands in objects of one dynamic type: the same for every object of that type, so it
// is worked out once. The runtime's dynamic_cast walks the class graph and compares type names,
// which scans over every component of every object each frame would otherwise pay again and again.
class CastMemo {
  public:
    static constexpr std::ptrdiff_t kNoMatch = PTRDIFF_MIN;

    // The offset from an object of `type` to the cast's target in it (kNoMatch when it has none).
    bool Find(const std::type_info* type, std::ptrdiff_t& offset) const {
        if (slots_.empty()) return false;
        for (std::size_t i = Home(type, slots_.size());; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i].type == type) {
                offset = slots_[i].offset;
                return true;
            }
            if (!slots_[i].type) return false;
        }
    }

    void Remember(const std::type_info* type, std::ptrdiff_t offset) {
        if (2 * (count_ + 1) > slots_.size()) Grow();
        Place(type, offset);
        ++count_;
    }

    // Where a type's answer sits in a table of `size` slots (a power of two).
    static std::size_t Home(const std::type_info* type, std::size_t size) {
        const auto bits = reinterpret_cast<std::uintptr_t>(type) >> 3;
        return static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ull >> 32) & (size - 1);
    }

    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };

  private:
    void Place(const std::type_info* type, std::ptrdiff_t offset) {
        std::size_t i = Home(type, slots_.size());
        while (slots_[i].type) i = (i + 1) & (slots_.size() - 1);
        slots_[i] = {type, offset};
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : 2 * old.size(), Slot{});
        for (const Slot& slot : old) {
            if (slot.type) Place(slot.type, slot.offset);
        }
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

// The types one cast met lately, one per slot: the inline first look. A type whose slot another
// holds is found in the memo behind it.
template <class T, class From>
inline thread_local std::array<CastMemo::Slot, 128> recentCasts{};

template <class T, class From>
[[gnu::noinline]] std::ptrdiff_t WorkOutCast(From* object, const std::type_info* type) {
    thread_local CastMemo memo;
    std::ptrdiff_t offset = 0;
    if (!memo.Find(type, offset)) {
        T* match = dynamic_cast<T*>(object);
        offset = match ? reinterpret_cast<std::intptr_t>(match) - reinterpret_cast<std::intptr_t>(object)
                       : CastMemo::kNoMatch;
        memo.Remember(type, offset);
    }
    recentCasts<T, From>[CastMemo::Home(type, recentCasts<T, From>.size())] = {type, offset};
    return offset;
}

// dynamic_cast<T*>(object), answered from a memo per dynamic type after the first object of it.
template <class T, class From>
T* TypeCast(From* object) {
    if (!object) return nullptr;
    const std::type_info* type = &typeid(*object);
    const CastMemo::Slot& recent = recentCasts<T, From>[CastMemo::Home(type, recentCasts<T, From>.size())];
    const std::ptrdiff_t offset = recent.type == type ? recent.offset : WorkOutCast<T>(object, type);
    if (offset == CastMemo::kNoMatch) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<std::intptr_t>(object) + offset);
}

}  // namespace engine
