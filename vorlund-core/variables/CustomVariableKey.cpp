/*
 * Implements what every key asset shares whatever its value type: serialized fields, load-time
 * defaults, lookups in blackboards and the cached keyword prefix. Lookups pass `_self`, so two
 * assets with equal ids still reach different variables.
 */
#include "vorlund-core/variables/CustomVariableKey.h"

namespace QZ::Vorlund::Core {

void CustomVariableKey<>::Describe(TypeBuilder<CustomVariableKey> type) {
    type.Base<DataAsset>()
        .Implements<IVariableKeyProvider<>>()
        .Field("_addPrefixKeywords", &CustomVariableKey::_addPrefixKeywords)
        .Field("_keywordSetup", &CustomVariableKey::_keywordSetup)
        .Field("_blackboardCategory", &CustomVariableKey::_blackboardCategory)
        .Field("_importableBlackboardIDs", &CustomVariableKey::_importableBlackboardIDs)
        .Field("_isInjectable", &CustomVariableKey::_isInjectable)
        .Field("_showInSceneGUI", &CustomVariableKey::_showInSceneGUI)
        .Field("_prefixKeyword", &CustomVariableKey::_prefixKeyword)
        .Field("_id", &CustomVariableKey::_id)
        .Field("_icon", &CustomVariableKey::_icon);
}

CustomVariableKey<>::CustomVariableKey(Type valueType) : _valueType(valueType), _self(this) {}

// Stores the fallback category in the field itself, because `SetIDFromBBCategory` and
// `AddIDFromBBCategory` read the field and not `GlobalBlackboardID`.
void CustomVariableKey<>::WhenLoaded() {
    _id.DefaultTo(Name());
    _blackboardCategory = GlobalBlackboardID();
}

std::string CustomVariableKey<>::GlobalBlackboardID() const {
    return _blackboardCategory.empty() ? _valueType.Name() : _blackboardCategory;
}

std::vector<std::string> CustomVariableKey<>::ImportableBlackboardIDs() const {
    return _importableBlackboardIDs;
}

Type CustomVariableKey<>::VariableType() const {
    return SelectVariableType(_valueType);
}

Var<> CustomVariableKey<>::GetCustomVariableBoxed(const Blackboard& blackboard) const {
    return blackboard->GetBoxed(_self);
}

void CustomVariableKey<>::ReplaceOrAdd(const Blackboard& from, const Blackboard& to) const {
    const Var<> variable = from->HasKey(_self) ? from->GetBoxed(_self) : nullptr;
    // A missing variable, or one whose value type is not exactly this key's, leaves `to` as it
    // was.
    if (variable && variable->ValueType() == _valueType) to->ReplaceOrCreateAdd(_self, variable);
}

void CustomVariableKey<>::ReplaceIfExists(const Blackboard& from, const Blackboard& to) const {
    ReplaceOrAdd(from, to);
}

// Call this after the keywords change, since `ID` reads only the cached text. Keywords `a=1` and
// `b=2` give `a=1,b=2`, so with the prefix switched on an id `speed` becomes `a=1,b=2_speed`.
void CustomVariableKey<>::UpdateKeywordString() {
    _prefixKeyword.clear();
    for (const KeywordInfo& keyword : _keywordSetup) {
        _prefixKeyword += (_prefixKeyword.empty() ? "" : ",") + keyword.ToString();
    }
}

}  // namespace QZ::Vorlund::Core
