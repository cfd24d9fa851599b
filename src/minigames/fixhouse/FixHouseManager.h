#pragma once

#include "game/StagedDropGame.h"

namespace FixHouse {

// The Fix house game's controller: three parts a stage, with the gameplay music and ambience.
class FixHouseManager : public Farm::StagedDropGame {};

}  // namespace FixHouse
