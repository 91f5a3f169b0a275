#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

class KinemixTransition;

/// Named states, and the triggers that lead from one to another. An animator starts in the first.
class AnimatorController : public DataAsset {
public:
    struct Rule {
        static void Describe(TypeBuilder<Rule> type);

        /// Empty for every state but `to`.
        std::string from;
        std::string to;
        /// Without one, the rule applies once its state has played through.
        std::string trigger;
    };

    static void Describe(TypeBuilder<AnimatorController> type);

    const OrderedMap<std::string, Ref<KinemixTransition>>& States() const { return _states; }
    const std::vector<Rule>& Rules() const { return _rules; }

protected:
    void CheckContent(ValueReader& reader) override;

private:
    OrderedMap<std::string, Ref<KinemixTransition>> _states;
    std::vector<Rule> _rules;
};

}  // namespace QZ::Vorlund::Engine
