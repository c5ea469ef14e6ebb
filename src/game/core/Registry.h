#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

/// Keeps records at stable addresses and finds them by their 16-bit ids.
template <class Record>
class Registry {
public:
    static constexpr int kHighestID = 32'767;

    Record* Find(int id) const { return id >= 0 && id < std::ssize(_byID) ? _byID[id] : nullptr; }

    /// Of two records with one id, the first is found.
    Record& Add(int id, std::unique_ptr<Record> record)
    {
        if (id >= std::ssize(_byID))
            _byID.resize(id + 1);
        if (id >= 0 && !_byID[id])
            _byID[id] = record.get();
        return *_owned.emplace_back(std::move(record));
    }

    /// Frees the id. The record itself stays, for whoever still points at it.
    void Forget(int id)
    {
        if (Find(id))
            _byID[id] = nullptr;
        while (!_byID.empty() && !_byID.back())
            _byID.pop_back();
    }

    /// One above the highest id while that fits, and then the lowest unused positive one.
    int NextFreeID() const
    {
        if (std::ssize(_byID) <= kHighestID)
            return static_cast<int>(_byID.size());
        for (int id = 1; id <= kHighestID; ++id) {
            if (!_byID[id])
                return id;
        }
        throw std::length_error("Every id is in use");
    }

    void Clear()
    {
        _byID.clear();
        _owned.clear();
    }

private:
    std::vector<std::unique_ptr<Record>> _owned;
    std::vector<Record*> _byID;
};
