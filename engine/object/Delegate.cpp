/*
 * Holds what delegates of every signature share: the comparison, and the error for a call without
 * a live target or function.
 */
#include "engine/object/Delegate.h"

namespace QZ::Vorlund::Engine {

bool DelegateBase::operator==(const DelegateBase& other) const {
    // The address alone would not do, since a new object can take the place of a destroyed one.
    return _target._life == other._target._life && Receiver() == other.Receiver() &&
           _method == other._method && _closure == other._closure;
}

void DelegateBase::ThrowEmpty() const {
    throw NullReferenceError(_target._life ? "Called a delegate whose target is destroyed"
                                           : "Called an empty delegate");
}

}  // namespace QZ::Vorlund::Engine
