#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

template <class T>
class ICallbackedList {
public:
    virtual ~ICallbackedList() = default;

    Event<T> onGroupElementAdded;
    Event<T> onGroupElementRemoved;
    Event<> onGroupCleared;
};

/// A list that tells of each addition, removal and clearing once it has happened. An index outside
/// it throws `std::out_of_range`.
template <class T>
class CallbackedList : public Tracked, public ICallbackedList<T> {
public:
    static void Describe(TypeBuilder<CallbackedList> type) {
        type.Field("_list", &CallbackedList::_list).Shorthand("_list");
    }

    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }
    int Count() const { return static_cast<int>(_list.size()); }
    bool IsReadOnly() const { return false; }
    /// Replacing an element raises nothing.
    T& operator[](int index) { return _list.at(index); }
    int IndexOf(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    void CopyTo(std::vector<T>& array, std::size_t index) const {
        for (const T& item : _list) array.at(index++) = item;
    }

    void Add(T item) { Insert(Count(), std::move(item)); }
    void Insert(int index, T item) {
        if (index < 0 || index > Count()) throw std::out_of_range("No such place in the list");
        _list.insert(begin() + index, item);
        this->onGroupElementAdded.Raise(item);
    }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void RemoveAt(int index) {
        const T item = _list.at(index);
        _list.erase(begin() + index);
        this->onGroupElementRemoved.Raise(item);
    }
    void Clear() {
        _list.clear();
        this->onGroupCleared.Raise();
    }

private:
    std::vector<T> _list;
};

}  // namespace QZ::Vorlund::Core
