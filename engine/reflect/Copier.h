#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace QZ::Vorlund::Engine {

/// Copies described fields deeply. A shared value is copied once, however many fields hold it. A
/// `Ref` keeps its target, unless that target is being copied too. One copier works at a time.
class Copier {
public:
    Copier() = default;
    Copier(const Copier&) = delete;
    ~Copier();

    /// References to `original` become references to `copy`, an object of the same class.
    void Redirect(const Tracked& original, Tracked& copy);
    /// Both addresses are those of whole values of `type`.
    void Copy(Type type, void* to, const void* from);

private:
    void CopyRef(RefBase& to, const RefBase& from);
    void CopyShared(Type type, SharedBase& to, const SharedBase& from);
    void CopyContainer(Type type, void* to, const void* from);

    std::vector<Life*> _redirected;
    OrderedMap<const SharedBlock*, SharedBase> _sharedCopies;
};

}  // namespace QZ::Vorlund::Engine
