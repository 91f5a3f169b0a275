#pragma once

#include "vorlund-core/variables/Keys.h"

namespace QZ::Vorlund::Core {

class IActor;

/// A test for an `ActorDetector`; true accepts.
class ActorDetectorFilter : public Component {
public:
    virtual bool Evaluate(const Ref<IActor>& actor) = 0;
};

/// Accepts an actor that has the string variable, with one of the allowed values.
class StringVariableFilterADF : public ActorDetectorFilter {
public:
    static void Describe(TypeBuilder<StringVariableFilterADF> type);

    bool Evaluate(const Ref<IActor>& actor) override;
    const OrderedSet<std::string>& AllowedStringSet() const { return _allowedStrings; }

private:
    Ref<stringCVK> _stringVarCVK;
    OrderedSet<std::string> _allowedStrings;
};

/// Accepts an actor whose object has a `TagContainer` with any of the tags.
class TagContainerFilterOnActorGameObjectADF : public ActorDetectorFilter {
public:
    static void Describe(TypeBuilder<TagContainerFilterOnActorGameObjectADF> type);

    bool Evaluate(const Ref<IActor>& actor) override;

private:
    std::vector<std::string> _anyAllowedTags;
};

}  // namespace QZ::Vorlund::Core
