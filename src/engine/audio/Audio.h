#pragma once

namespace engine {

class Mixer;

// The process-wide sound system that the game's audio sources play through.
class Audio {
  public:
    static Mixer& mixer();
};

}  // namespace engine
