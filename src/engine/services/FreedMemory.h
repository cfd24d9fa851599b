#pragma once

namespace engine {

// Memory the program has freed but the allocator still keeps: glibc gives large blocks pages of their
// own only until the first large one is freed, and keeps later ones in its heap, where freed pictures
// stay part of the process. Giving it back costs a walk over the heap, so it is done when much was
// freed at once (a scene went), not every frame.
class FreedMemory {
  public:
    // True when some was given back.
    static bool GiveBackToTheSystem();
};

}  // namespace engine
