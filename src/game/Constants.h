#pragma once

namespace Farm::Constants {

// Sound-manager channels of the looping gameplay music and the looping ambience of a game scene.
inline constexpr int MUSIC_CHANNEL = 100;
inline constexpr int AMBIENT_CHANNEL = 101;

}  // namespace Farm::Constants
