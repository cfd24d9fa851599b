/*
 * Turns lifecycle callbacks into journal lines, so that a test can compare the order of steps as
 * plain strings. Recorders given the same vector append to one list, which shows how steps of
 * different components interleave.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace farmtest {

// Writes "<name>.<step>@<frame>" for every lifecycle step into a shared journal.
class Recorder : public engine::Component {
  public:
    explicit Recorder(std::vector<std::string>& journal, bool withFrames = false)
        : journal_(journal), withFrames_(withFrames) {}

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

  private:
    void Note(const char* step) {
        // With the name Box, step Start and frames on, frame 3 gives "Box.Start@3".
        std::string line = name() + "." + step;
        if (withFrames_) line += "@" + std::to_string(engine::Time::frameCount());
        journal_.push_back(line);
    }
    // Held by reference, so the vector must outlive the component, whose OnDisable and OnDestroy
    // also write to it.
    std::vector<std::string>& journal_;
    bool withFrames_;
};

}  // namespace farmtest
