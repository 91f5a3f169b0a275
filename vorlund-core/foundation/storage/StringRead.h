#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Small typed records in one text: "f*speed=2.5|b*on=True|flag*boss". A marker counts wherever it
/// stands in a name. A value that is missing throws `std::out_of_range`; one that does not parse,
/// or a name given twice for a map, `std::invalid_argument`.
namespace StringRead {

using Names = std::vector<std::string>;

std::string ConstructFloat(const std::string& name, float value);
std::string ConstructInt(const std::string& name, int value);
std::string ConstructBool(const std::string& name, bool value);
std::string ConstructString(const std::string& name, const std::string& value);

/// The key includes its marker. The last match counts; without one, `value` is its type's default.
bool GetFloat(const std::string& record, const std::string& key, float& value);
bool GetInt(const std::string& record, const std::string& key, int& value);
bool GetBool(const std::string& record, const std::string& key, bool& value);
bool GetString(const std::string& record, const std::string& key, std::string& value);

void GetAllFloats(const std::string& record, Names& names, std::vector<float>& values);
void GetAllInts(const std::string& record, Names& names, std::vector<int>& values);
void GetAllBools(const std::string& record, Names& names, std::vector<bool>& values);
void GetAllStrings(const std::string& record, Names& names, Names& values);
/// Every entry but the flags, with its marker kept and its value as text.
void GetAllTyped(const std::string& record, Names& names, Names& values);

OrderedMap<std::string, float> GetAllFloats(const std::string& record);
OrderedMap<std::string, int> GetAllInts(const std::string& record);
OrderedMap<std::string, bool> GetAllBools(const std::string& record);
OrderedMap<std::string, std::string> GetAllStrings(const std::string& record);
OrderedMap<std::string, std::string> GetAllTyped(const std::string& record);

Names GetFlags(const std::string& record);
bool ContainsFlag(const std::string& record, const std::string& flag);

}  // namespace StringRead

}  // namespace QZ::Vorlund::Core
