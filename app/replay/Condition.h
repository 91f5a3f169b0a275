#pragma once

#include "app/replay/Words.h"

namespace QZ::App {

/// Something that a replay expects, or waits for.
class Condition {
public:
    /// "visible NAME", "hidden NAME", or "BLACKBOARD.VARIABLE >= VALUE".
    explicit Condition(Words& words);

    /// Why it does not hold now; nothing when it does.
    std::optional<std::string> Objection() const;

private:
    std::optional<std::string> CompareVariable() const;

    /// An object's name, or a blackboard's.
    std::string _name;
    bool _visible = false;
    /// These three are empty for a test of what is visible.
    std::string _variable, _comparison, _value;
};

}  // namespace QZ::App
