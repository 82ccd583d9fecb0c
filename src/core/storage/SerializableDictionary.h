// SerializableDictionary: a dictionary that keeps its entries as an ordered list, so that
// the save file stores it as {"list":[{"Key":...,"Value":...}]}. The key-to-position map
// is not stored; it is rebuilt from the list on first use (the later of two equal keys
// wins).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

template <class TKey, class TValue>
class SerializableDictionary {
public:
    struct SerializableKeyValuePair {
        TKey Key{};
        TValue Value{};
        bool operator==(const SerializableKeyValuePair& o) const { return Key == o.Key && Value == o.Value; }
        template <class V>
        void visit(V& v) {
            v("Key", Key);
            v("Value", Value);
        }
    };

    /// The entries in insertion order: the only stored part.
    std::vector<SerializableKeyValuePair> list;

    SerializableDictionary() = default;
    SerializableDictionary(const SerializableDictionary& o) : list(o.list) {}
    SerializableDictionary(SerializableDictionary&& o) noexcept : list(std::move(o.list)) {}
    SerializableDictionary& operator=(const SerializableDictionary& o) {
        list = o.list;
        _mapBuilt = false;
        return *this;
    }
    SerializableDictionary& operator=(SerializableDictionary&& o) noexcept {
        list = std::move(o.list);
        _mapBuilt = false;
        return *this;
    }

    /// The value under `key`; throws std::out_of_range when the key is missing.
    const TValue& operator[](const TKey& key) const {
        auto it = Map().find(key);
        if (it == Map().end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return list[it->second].Value;
    }
    /// Replaces the value of an existing key in place, or appends a new entry.
    void Set(const TKey& key, TValue value) {
        auto it = Map().find(key);
        if (it != Map().end()) {
            list[it->second].Value = std::move(value);
            return;
        }
        Map()[key] = list.size();
        list.push_back({key, std::move(value)});
    }
    /// Appends; throws std::invalid_argument when the key exists (the dictionary is unchanged).
    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key))
            throw std::invalid_argument("An element with the same key already exists in the dictionary.");
        Set(key, std::move(value));
    }
    void Add(const SerializableKeyValuePair& pair) { Add(pair.Key, pair.Value); }
    /// Removes the key's entry; the entries after it move up. Returns whether it removed.
    bool Remove(const TKey& key) {
        auto& map = Map();
        auto it = map.find(key);
        if (it == map.end()) return false;
        std::size_t index = it->second;
        map.erase(it);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        for (auto& [k, pos] : map)
            if (pos > index) --pos;
        return true;
    }
    /// Removes the entry only when both key and value match.
    bool Remove(const SerializableKeyValuePair& pair) { return Contains(pair) && Remove(pair.Key); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = Map().find(key);
        if (it == Map().end()) return false;
        value = list[it->second].Value;
        return true;
    }
    bool ContainsKey(const TKey& key) const { return Map().count(key) != 0; }
    bool Contains(const SerializableKeyValuePair& pair) const {
        auto it = Map().find(pair.Key);
        return it != Map().end() && list[it->second].Value == pair.Value;
    }
    std::size_t Count() const { return list.size(); }
    void Clear() {
        list.clear();
        _positions.clear();
        _mapBuilt = true;
    }
    /// Copies the entries into `array` from `index` on (the array grows as needed).
    void CopyTo(std::vector<SerializableKeyValuePair>& array, std::size_t index) const {
        if (array.size() < index + list.size()) array.resize(index + list.size());
        for (std::size_t i = 0; i < list.size(); ++i) array[index + i] = list[i];
    }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& e : list) keys.push_back(e.Key);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& e : list) values.push_back(e.Value);
        return values;
    }
    bool IsReadOnly() const { return false; }
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

private:
    std::unordered_map<TKey, std::size_t>& Map() const {
        if (!_mapBuilt) {
            _positions.clear();
            for (std::size_t i = 0; i < list.size(); ++i) _positions[list[i].Key] = i;
            _mapBuilt = true;
        }
        return _positions;
    }

    mutable std::unordered_map<TKey, std::size_t> _positions;
    mutable bool _mapBuilt = false;
};
