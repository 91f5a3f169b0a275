#pragma once

#include "engine/scene/DataAsset.h"

namespace QZ::Vorlund::Engine {

/// The content's "@settings/Layers": the names of layers 1, 2 and so on. Layer 0 is "Default".
class LayerNames : public DataAsset {
public:
    static void Describe(TypeBuilder<LayerNames> type);

    /// Every name, at its layer's number.
    static std::vector<std::string> All();
    /// -1 for an unknown name.
    static int NumberOf(std::string_view name);
    /// Reads a layer from content, by its name or its number.
    static void Read(const Json& json, int& layer, ValueReader& reader);

private:
    void CheckContent(ValueReader& reader) override;

    std::vector<std::string> _names;
};

}  // namespace QZ::Vorlund::Engine
