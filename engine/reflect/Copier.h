#pragma once

#include "engine/reflect/CopyWalk.h"

namespace QZ::Vorlund::Engine {

/// Copies described fields deeply. A shared value is copied once, however many fields hold it. A
/// `Ref` keeps its target, unless that target is being copied too. One copier works at a time.
class Copier final : public CopyWalk {
public:
    Copier() = default;
    ~Copier();

    /// References to `original` become references to `copy`, an object of the same class.
    void Redirect(const Tracked& original, Tracked& copy);

private:
    void CopyRef(RefBase& to, const RefBase& from) override;
    void CopyShared(Type type, SharedBase& to, const SharedBase& from) override;

    std::vector<Life*> _redirected;
    OrderedMap<const SharedBlock*, SharedBase> _sharedCopies;
};

}  // namespace QZ::Vorlund::Engine
