/*
 * Parses one condition of a replay and tests it against the running world. The constructor takes
 * the words and settles which of two kinds it is; Objection looks everything up afresh on each
 * call, so a condition can be asked again frame after frame. A variable's value is turned into
 * text before it is compared, and a name that is not found becomes an objection.
 */
#include "app/replay/Condition.h"

#include "app/replay/Lookup.h"
#include "engine/content/Suggestion.h"
#include "engine/serialize/ObjectSerializer.h"
#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"

namespace QZ::App {

namespace {

// A global blackboard wins over objects of the same name. Otherwise the first active object so
// named is searched, with its children.
std::vector<Ref<IVariableBlackboard>> BlackboardsNamed(const std::string& name) {
    if (GlobalBlackboardKeeper::Contains(name)) {
        if (const auto global = GlobalBlackboardKeeper::Get(name)) return {global};
    }
    const std::vector<Ref<GameObject>> objects = ActiveObjectsNamed(name);
    if (objects.empty()) return {};
    return objects[0]->GetComponentsInChildren<IVariableBlackboard>();
}

/// An engine object goes by its name, and anything else but a text as it would be saved.
std::string TextOf(const Any& value) {
    if (value.IsNull()) return "null";
    if (const auto* object = dynamic_cast<const Object*>(value.Target())) return object->Name();
    if (std::string text; value.TryGet(text)) return text;
    if (float number; value.TryGet(number)) return fmt::format("{}", number);
    if (int number; value.TryGet(number)) return fmt::format("{}", number);
    if (bool flag; value.TryGet(flag)) return flag ? "true" : "false";
    ObjectList objects;
    return ObjectSerializer::Serialize(value, objects).Dump();
}

/// The variable's value if `name` is its id, or one axis of it if `name` is like "LookPoint.x".
std::optional<Any> Select(const std::string& name, const std::string& id, const Any& value) {
    if (name == id) return value;
    if (Vector3 vector; value.TryGet(vector)) {
        for (int axis = 0; axis < 3; ++axis) {
            if (name == id + '.' + "xyz"[axis]) return Any(vector[axis]);
        }
    }
    return {};
}

// Two texts that both read as numbers are compared as numbers, so "1.0" equals "1"; otherwise ==
// and != compare the texts. The order comparisons fail unless both sides are numbers.
bool Compare(const std::string& actual, const std::string& comparison, const std::string& wanted) {
    if (comparison == "contains") return actual.find(wanted) != std::string::npos;
    const std::optional<double> left = Words::AsNumber(actual), right = Words::AsNumber(wanted);
    const bool equal = left && right ? *left == *right : actual == wanted;
    if (comparison == "==" || comparison == "!=") return equal == (comparison == "==");
    if (!left || !right) return false;
    // Equal values satisfy only <= and >=, which end in =. Otherwise, with 3 and 5, the left is
    // less, so the comparisons that start with < hold and those with > do not.
    return equal ? comparison.ends_with('=') : (*left < *right) == comparison.starts_with('<');
}

}  // namespace

Condition::Condition(Words& words) {
    _visible = words.Skip("visible");
    if (_visible || words.Skip("hidden")) {
        _name = words.Take("object's name");
        return;
    }
    const std::string subject = words.Take("condition");
    // Only the first dot splits, so "Player.LookPoint.x" gives the blackboard "Player" and the
    // variable "LookPoint.x", which Select can match to an axis.
    const std::size_t dot = subject.find('.');
    if (dot == std::string::npos) {
        throw ReplayError(fmt::format(
            "expected \"visible\", \"hidden\" or BLACKBOARD.VARIABLE, found \"{}\"", subject));
    }
    _name = subject.substr(0, dot);
    _variable = subject.substr(dot + 1);
    _comparison = words.TakeOneOf("comparison", {"==", "!=", "<", "<=", ">", ">=", "contains"});
    _value = words.Take("value");
}

std::optional<std::string> Condition::Objection() const {
    // Only a variable test fills in the comparison, so an empty one means a test of visibility.
    if (!_comparison.empty()) return CompareVariable();
    if (bool(FindVisible(_name)) == _visible) return {};
    return fmt::format("\"{}\" is {}", _name, _visible ? "not visible" : "visible");
}

std::optional<std::string> Condition::CompareVariable() const {
    std::vector<std::string> known;
    for (const Ref<IVariableBlackboard>& blackboard : BlackboardsNamed(_name)) {
        for (const auto& [id, variable] : blackboard->StringKeyDictionary()) {
            known.push_back(id);
            const std::optional<Any> value = Select(_variable, id, variable->BoxedValue());
            if (!value) continue;
            const std::string actual = TextOf(*value);
            if (Compare(actual, _comparison, _value)) return {};
            return fmt::format("{}.{} is {}", _name, _variable, actual);
        }
    }
    // If no variable was met at all, the blackboard's name is reported as unknown; otherwise the
    // variable's is, along with the ids met on the way.
    if (known.empty())
        return UnknownNameMessage("blackboard", _name, GlobalBlackboardKeeper::Ids());
    return UnknownNameMessage("variable", _variable, known);
}

}  // namespace QZ::App
