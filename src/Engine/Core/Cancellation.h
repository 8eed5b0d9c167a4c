#pragma once

#include <memory>

namespace fenceline {

/// Tells whether its source was cancelled or has gone. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return _isCancelled && *_isCancelled; }
    bool operator==(const CancellationToken&) const = default;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> isCancelled) : _isCancelled(std::move(isCancelled)) {}

    std::shared_ptr<const bool> _isCancelled;
};

/// Kept by value by whoever starts a task that it may have to stop. Costs nothing until a token is taken.
class CancellationSource {
public:
    CancellationSource() = default;
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;
    ~CancellationSource() { Cancel(); }

    /// Already cancelled after `Cancel`, until `Renew`.
    CancellationToken Token() const {
        if (!_shared)
            _shared = std::make_shared<bool>(_isCancelled);
        return CancellationToken{_shared};
    }

    bool IsCancelled() const { return _isCancelled; }

    /// Harmless when repeated.
    void Cancel() {
        _isCancelled = true;
        if (_shared)
            *_shared = true;
    }

    /// Cancels the tokens given out so far and starts afresh.
    void Reset() {
        Cancel();
        _shared.reset();
        _isCancelled = false;
    }

    /// `Reset`, and the first token of the new run.
    CancellationToken Renew() {
        Reset();
        return Token();
    }

private:
    mutable std::shared_ptr<bool> _shared;
    bool _isCancelled = false;
};

} // namespace fenceline
