/*
 * Sets a uniform local scale from the orientation and shape of the screen. A base scale is written
 * first and at most one factor is then multiplied in, so SetScale has to run before ScaleBy.
 */
#include "core/TransformScaler.h"

#include "core/Utils.h"
#include "engine/core/Transform.h"

namespace RiloCore {

void TransformScaler::Awake() {
    FixScale();
}

void TransformScaler::FixScale() {
    if (Utils::IsLandscape()) {
        SetScale(_scaleDefaultLandscape);
        // A base of 1.2 and a factor of 0.5 end at 0.6. With the base unset, the factor multiplies
        // the scale the object already had.
        if (Utils::IsVeryWideScreen()) {
            ScaleBy(_scaleVeryWide);
        } else if (Utils::IsWideScreen()) {
            ScaleBy(_scaleWide);
        }
    } else if (Utils::IsPortrait()) {
        SetScale(_scaleDefaultPortrait);
        if (Utils::IsVeryTallScreen()) {
            ScaleBy(_scaleVeryTall);
        } else if (Utils::IsTallScreen()) {
            ScaleBy(_scaleTall);
        }
    }
}

void TransformScaler::SetScale(float scale) {
    if (scale <= 0) return;
    transform()->SetLocalScale({scale, scale, scale});
}

void TransformScaler::ScaleBy(float scale) {
    if (scale <= 0) return;
    transform()->SetLocalScale(transform()->localScale() * scale);
}

}  // namespace RiloCore
