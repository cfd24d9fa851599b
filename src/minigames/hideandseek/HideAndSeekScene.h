#pragma once

namespace HideAndSeek {

// Registers the scene "HideAndSeek"; with autoplay its built-in player plays it.
void RegisterHideAndSeekScene(bool autoplay);

}  // namespace HideAndSeek
