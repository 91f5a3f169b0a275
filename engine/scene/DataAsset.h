#pragma once

#include "engine/scene/Object.h"

namespace QZ::Vorlund::Engine {

/// An object outside every scene. It lives until it is destroyed or the world ends.
class DataAsset : public Object {
public:
    static void Describe(TypeBuilder<DataAsset> type) { type.Base<Object>(); }

    std::string Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

protected:
    virtual void WhenDestroyed() {}

private:
    friend class Lifecycle;

    std::string _name;
    std::size_t _slot = 0;
    bool _dying = false;
};

}  // namespace QZ::Vorlund::Engine
