/*
 * Generic assets that keep a map or a list as stored data, and key providers that let an asset
 * stand for a key. The config stores its table by provider and turns it into one by plain key on
 * request. The inscription pair offers a map through an interface, held by a tracked object that
 * is no asset and describes no fields.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

template <class T>
class IKeyProvider {
public:
    virtual ~IKeyProvider() = default;

    virtual T Key() const = 0;
};

// Leaves Key() abstract, so a concrete asset must derive from this and supply it.
template <class T>
class KeyProviderAsset : public DataAsset, public IKeyProvider<T> {};

/// A table that content keys by provider assets, and that code reads by the keys they provide.
template <class TAbstractKey, class TKeyProvider, class TProperty>
class CD_KeyPropertyConfig : public DataAsset {
public:
    static void Describe(TypeBuilder<CD_KeyPropertyConfig> type) {
        type.template Base<DataAsset>().Field("_config", &CD_KeyPropertyConfig::_config);
    }

    /// Throws `std::invalid_argument` when two providers have the same key.
    OrderedMap<TAbstractKey, TProperty> GetPropertyDictionary() const {
        OrderedMap<TAbstractKey, TProperty> properties;
        // The stored table is keyed by reference, so two assets that both provide the key 3 are
        // separate entries there and clash only here. The result is built anew on each call, and
        // changes to it do not reach the asset.
        for (const auto& [provider, property] : _config) properties.Add(provider->Key(), property);
        return properties;
    }

private:
    OrderedMap<Ref<TKeyProvider>, TProperty> _config;
};

template <class TKey, class TValue>
class SerializedDictionaryAsset : public DataAsset {
public:
    static void Describe(TypeBuilder<SerializedDictionaryAsset> type) {
        type.template Base<DataAsset>().Field("_dictionary",
                                              &SerializedDictionaryAsset::_dictionary);
    }

    // Gives the asset's own map, not a copy: a write is seen by everyone who shares the asset.
    OrderedMap<TKey, TValue>& Dictionary() { return _dictionary; }

private:
    OrderedMap<TKey, TValue> _dictionary;
};

template <class T>
class SerializedListAsset : public DataAsset {
public:
    static void Describe(TypeBuilder<SerializedListAsset> type) {
        type.template Base<DataAsset>().Field("_list", &SerializedListAsset::_list);
    }

    std::vector<T>& List() { return _list; }

private:
    std::vector<T> _list;
};

template <class TKey, class TProperty>
class IPointerModelInscription {
public:
    virtual ~IPointerModelInscription() = default;

    virtual OrderedMap<TKey, TProperty>& Dictionary() = 0;
};

template <class TKey, class TProperty>
class PointerModelInscription : public Tracked, public IPointerModelInscription<TKey, TProperty> {
public:
    OrderedMap<TKey, TProperty>& Dictionary() override { return _dictionary; }

private:
    OrderedMap<TKey, TProperty> _dictionary;
};

}  // namespace QZ::Vorlund::Core
