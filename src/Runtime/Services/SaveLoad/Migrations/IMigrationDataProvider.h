#pragma once

namespace fenceline {

class IMigrationDataProvider {
public:
    virtual ~IMigrationDataProvider() = default;

    /// Leaves the repository with a root record that is up to date, sound and saved.
    virtual void TryMigrationData() = 0;
};

} // namespace fenceline
