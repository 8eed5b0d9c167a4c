#pragma once

#include "Engine/Core/TypeId.h"
#include "Runtime/Services/SaveLoad/Repository/SaveFormat.h"

#include <stdexcept>

namespace fenceline {

/// The records of the save, in memory as JSON text. What it hands out is always a fresh copy.
class IRepository {
public:
    virtual ~IRepository() = default;

    /// Drops what is in memory and takes what was saved, if anything.
    virtual void LoadState() = 0;
    virtual void SaveState() = 0;
    /// Notes that there is a saved state, so that the next start reads it.
    virtual void Damp() = 0;
    /// Keeps the saved state somewhere safe, before a repaired one is saved over it.
    virtual void KeepCopyOfSavedState() = 0;

    void SaveAndDamp() {
        SaveState();
        Damp();
    }

    template <class T>
    void SetData(const T& value) {
        _currentState[std::string{TypeOf<T>()->name}] = ToJsonText(value);
    }

    template <class T>
    std::optional<T> TryGetData() const {
        const auto found = _currentState.find(TypeOf<T>()->name);
        T value;
        if (found == _currentState.end() || FromJsonText(found->second, value) == ReadResult::Unreadable)
            return std::nullopt;
        return value;
    }

    template <class T>
    T GetData() const {
        std::optional<T> value = TryGetData<T>();
        if (!value)
            throw std::logic_error{"the repository holds no " + std::string{TypeOf<T>()->name}};
        return std::move(*value);
    }

protected:
    RecordStore _currentState;
};

} // namespace fenceline
