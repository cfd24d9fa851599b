/*
 * Gives a test a localization manager whose country and language come from player preferences. The
 * fixture owns the preference store, so one test's choice does not reach the next. A derived test
 * calls Speak, which registers the texts and writes both preferences before it creates the
 * manager, so that they are in place when the component is added.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestWorld.h"
#include "core/Constants.h"
#include "core/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/services/PlayerPrefs.h"

namespace languagetest {

// A world whose localization manager speaks English (United States) or Hebrew (Israel), with a few
// texts of each in the framework table.
class LanguageFixture : public ::testing::Test {
  protected:
    LanguageFixture() { engine::PlayerPrefs::Use(&prefs); }
    // Runs before the members are destroyed, so PlayerPrefs lets go of the store while it still
    // exists.
    ~LanguageFixture() override { engine::PlayerPrefs::Use(nullptr); }

    // The returned manager belongs to its game object; the caller must not delete it.
    RiloCore::LocalizationManager* Speak(bool hebrew) {
        // Both tables are registered whichever language is chosen, so a text in the wrong language
        // shows up as a wrong value.
        AddText("RiloCore/Localization/t_en",
                R"j({"items": [{"key": "hello", "value": "Hello (friend)"}]})j");
        AddText("RiloCore/Localization/t_he", R"j({"items": [{"key": "hello", "value": "שלום (חבר)"}]})j");
        engine::PlayerPrefs::SetString(RiloCore::Constants::PlayerPrefsKeys::COUNTRY,
                                       hebrew ? "Israel" : "United States");
        engine::PlayerPrefs::SetInt(
            RiloCore::Constants::PlayerPrefsKeys::LANGUAGE,
            static_cast<int>(hebrew ? RiloCore::SystemLanguage::Hebrew : RiloCore::SystemLanguage::English));
        auto* texts = engine::GameObject::Create("LocalizationManager")
                          ->AddComponent<RiloCore::LocalizationManager>(Table());
        return texts;
    }

    // Each country offers a single language. The language keys have to match the last part of the
    // resource paths used in Speak.
    static RiloCore::Country_SupportedLanguages Table() {
        RiloCore::SupportedLanguage english;
        english.systemLanguage = RiloCore::SystemLanguage::English;
        english.languageKey = "t_en";
        RiloCore::SupportedLanguage hebrew;
        hebrew.systemLanguage = RiloCore::SystemLanguage::Hebrew;
        hebrew.languageKey = "t_he";
        hebrew.fontType = RiloCore::FontType::Hebrew;
        hebrew.isRTL = true;
        return {{{{"United States", "flag_us", {"US"}}, {{english}}},
                 {{"Israel", "flag_il", {"IL"}}, {{hebrew}}}}};
    }

    static void AddText(const std::string& path, std::string text) {
        engine::Resources::Add<engine::TextAsset>(
            path, std::make_shared<engine::TextAsset>(engine::TextAsset{path, text}));
    }

    engine::PrefsStore prefs;
    farmtest::TestWorld w;
};

}  // namespace languagetest
