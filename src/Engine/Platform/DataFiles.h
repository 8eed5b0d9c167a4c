#pragma once

#include "Engine/Engine.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace fenceline {

/// The files of the data folder, kept so that neither a kill nor a full disk can cost the player one. A file is
/// replaced whole and in the background, has a spare copy beside it, and is never overwritten while it holds
/// something that couldn't be read.
class DataFiles final : public EngineSystem {
public:
    /// What a write leaves in the spare copy.
    enum class Spare { PreviousContents, SameContents };
    /// Answers whether it could make sense of the bytes.
    using Reader = std::function<bool(const std::string& contents)>;

    DataFiles();
    /// Finishes the writes in hand.
    ~DataFiles() override;

    static DataFiles& Current() { return Engine::System<DataFiles>(); }
    static std::string SpareName(const std::string& name) { return name + ".spare"; }

    /// Hands `reader` the latest contents, even if they have yet to reach the disk. A file that it refuses is set
    /// aside and the spare copy is tried in its place. False when there was nothing that it accepted.
    bool Read(const std::string& name, const Reader& reader);

    /// Returns at once. A write that fails is logged and leaves the old file.
    void Write(const std::string& name, std::string contents, Spare spare = Spare::PreviousContents);

    /// Moves the file, if there is one, to a name that nothing writes to.
    void SetAside(const std::string& name);
    /// Keeps the file as it is now under such a name, and leaves it in place too.
    void KeepCopy(const std::string& name);

    /// Waits until every write so far has been tried.
    void Flush();

private:
    struct Version {
        std::shared_ptr<const std::string> contents;
        Spare spare;
    };

    bool ReadFromDisk(const std::string& name, const Reader& reader);
    /// Gives the file a second name, then takes away the first unless it is to stay.
    void Preserve(const std::string& name, bool isStaying);
    void WriteInBackground();

    const std::filesystem::path _folder;

    std::mutex _mutex; ///< Guards everything below.
    std::condition_variable _changed;
    std::map<std::string, Version> _unwritten; ///< Waiting, being written or failed.
    std::deque<std::string> _queue;
    std::set<std::string> _protected; ///< Files that couldn't be set aside, and so must not be replaced.
    bool _isWriting = false;
    bool _isClosing = false;
    std::thread _writer;
};

} // namespace fenceline
