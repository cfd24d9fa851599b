/*
 * Translates between a TweenProperty and the Transform getter and setter behind it, so a tween can
 * hold its values as plain lanes whatever it drives. TweenRecord::Advance calls ReadProperty once,
 * when a tween with a target and no explicit start begins; TweenSystem::Advance calls
 * WriteProperty after each step past the delay. The two switches have to agree on which lanes a
 * property uses.
 */
#include "engine/tween/TweenProperty.h"

#include "engine/core/Transform.h"

namespace engine {

TweenValue ReadProperty(TweenProperty property, const Transform& transform) {
    switch (property) {
        case TweenProperty::Position:
            return TweenValue::Of(transform.position());
        case TweenProperty::LocalPosition:
            return TweenValue::Of(transform.localPosition());
        case TweenProperty::LocalX:
            return TweenValue::Of(transform.localPosition().x);
        case TweenProperty::LocalY:
            return TweenValue::Of(transform.localPosition().y);
        case TweenProperty::LocalScale:
            return TweenValue::Of(transform.localScale());
        case TweenProperty::LocalRotation:
            return TweenValue::Of(transform.localRotation());
        case TweenProperty::Value:
            break;
    }
    // Reached for Value, which yields four zero lanes.
    return {};
}

void WriteProperty(TweenProperty property, Transform& transform, const TweenValue& value) {
    switch (property) {
        case TweenProperty::Position:
            transform.SetPosition(value.AsVector3());
            break;
        case TweenProperty::LocalPosition:
            transform.SetLocalPosition(value.AsVector3());
            break;
        case TweenProperty::LocalX: {
            // The position is read afresh at each write, so a LocalX and a LocalY tween can share
            // an object: driving x to 5 on (1, 2, 3) gives (5, 2, 3).
            Vector3 p = transform.localPosition();
            p.x = value.AsFloat();
            transform.SetLocalPosition(p);
            break;
        }
        case TweenProperty::LocalY: {
            Vector3 p = transform.localPosition();
            p.y = value.AsFloat();
            transform.SetLocalPosition(p);
            break;
        }
        case TweenProperty::LocalScale:
            transform.SetLocalScale(value.AsVector3());
            break;
        case TweenProperty::LocalRotation:
            transform.SetLocalRotation(value.AsFloat());
            break;
        case TweenProperty::Value:
            break;
    }
}

}  // namespace engine
