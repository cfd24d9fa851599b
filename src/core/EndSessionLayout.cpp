/*
 * Clears the shared instance only while it still names this layout, so a newer one stays.
 */
#include "core/EndSessionLayout.h"

namespace RiloCore {

void EndSessionLayout::OnDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

}  // namespace RiloCore
