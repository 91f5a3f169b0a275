#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace QZ::Vorlund::Engine {

/// Copies a described value into another of the same type, kind by kind. Numbers, texts and
/// types are copied as they are; what becomes of references, shared values, the items of a
/// container, the fields of a record and the contents of an `Any` is each copy's own rule.
class CopyWalk {
public:
    CopyWalk(const CopyWalk&) = delete;
    CopyWalk& operator=(const CopyWalk&) = delete;

    /// Both addresses are those of whole values of `type`.
    void Copy(Type type, void* to, const void* from);

protected:
    CopyWalk() = default;
    ~CopyWalk() = default;

    virtual void CopyRef(RefBase& to, const RefBase& from) = 0;
    virtual void CopyShared(Type type, SharedBase& to, const SharedBase& from) = 0;
    /// A list, a set or a map. By default keys and elements are all copied.
    virtual void CopyItems(Type type, void* to, const void* from);
    /// By default each field is copied.
    virtual void CopyFields(Type type, void* to, const void* from);
    /// By default the copy holds a copy of the same type, or nothing.
    virtual void CopyAny(Any& to, const Any& from);

    /// Empties `to`, then adds each item of `from` in order, copying or taking over its key and its
    /// element. A set's elements are its keys, and follow `copyElements`.
    void FillItems(Type type, void* to, const void* from, bool copyKeys, bool copyElements);

    /// The type of the value that `block` holds, a `type.Element()` or one derived from it; null
    /// when that type is not registered.
    static Type HeldType(Type type, const SharedBlock& block);
    /// A new default value of `held`, shared as `type` shares it; null when none can be made.
    static SharedBase MakeHeld(Type type, Type held);
    /// `copy` seen from where `from` sees the value that it shares.
    static SharedBase SameView(const SharedBase& from, const SharedBase& copy);
};

}  // namespace QZ::Vorlund::Engine
