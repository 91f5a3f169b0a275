#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// The id that a key asset carries. Content that leaves it out gets the asset's name, as the
/// editor would have set it; an id written as "" stays empty.
class AssetId {
public:
    static void Describe(TypeBuilder<AssetId> type);

    const std::string& Text() const { return _text; }
    void SetText(std::string text) {
        _text = std::move(text);
        _isGiven = true;
    }
    /// Takes `name` unless an id was given.
    void DefaultTo(const std::string& name) {
        if (!_isGiven) _text = name;
    }

private:
    static void Read(const Json& json, AssetId& id, ValueReader& reader);

    std::string _text;
    bool _isGiven = false;
};

}  // namespace QZ::Vorlund::Core
