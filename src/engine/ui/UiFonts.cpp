/*
 * Builds the one shared FontLibrary on first use and keeps it.
 */
#include "engine/ui/UiFonts.h"

#include "engine/render/FontLibrary.h"

namespace engine::ui {

FontLibrary& UiFonts::library() {
    static FontLibrary fonts;
    return fonts;
}

}  // namespace engine::ui
