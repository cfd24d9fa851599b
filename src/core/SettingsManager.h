#pragma once

#include "core/GameExtraSettings.h"
#include "core/GameSettings.h"
#include "core/SingleInstance.h"

namespace RiloCore {

// Holds the app's two settings assets; every other part reads its settings from here. On its
// first frame it hands the per-app tables to the managers that use them.
class SettingsManager : public SingleInstance<SettingsManager> {
  public:
    explicit SettingsManager(GameSettings settings = {}, GameExtraSettings extraSettings = {});

    const GameSettings& MainSettings() const { return _settings; }
    const GameExtraSettings& ExtraSettings() const { return _extraSettings; }

    void InitExtraSettings();

  protected:
    void OnDuplicate() override;
    void Start() override;

  private:
    GameSettings _settings;
    GameExtraSettings _extraSettings;
};

}  // namespace RiloCore
