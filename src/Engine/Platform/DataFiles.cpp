/*
 * Passes saves through memory to a single background thread. Write stores the newest contents in
 * `_unwritten` and queues the name; the thread writes them to a temporary file and renames that
 * over the old one, without holding the lock during disk work. Read looks in memory first, then at
 * the file, then at its spare. Preserve lets the queue run empty before it touches a file.
 * `_changed` announces both new work and finished work, so the thread and Flush wait on the same
 * condition variable.
 */
#include "Engine/Platform/DataFiles.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/ScopeGuard.h"

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace fenceline {

namespace {

namespace fs = std::filesystem;

// Doesn't follow links, so a link whose target is gone still counts as a name that is taken.
bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// An empty file gives an empty string; nullopt means that there is no regular file or that it
// can't be opened.
std::optional<std::string> ContentsOf(const fs::path& file) {
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored))
        return std::nullopt;
    const std::ifstream stream{file, std::ios::binary};
    if (!stream)
        return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

// Reads errno, so it has to come straight after the call that failed.
[[noreturn]] void FailOn(const fs::path& file) {
    throw std::system_error{errno, std::generic_category(), file.string()};
}

void WriteAndFlush(const fs::path& file, std::string_view contents) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        FailOn(file);
    const ScopeGuard closeFile{[descriptor] { close(descriptor); }};
    // A write may take only part of the bytes: if 4 of 10 are taken, the next round offers the
    // other 6. One interrupted by a signal is simply tried again.
    while (!contents.empty()) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written >= 0)
            contents.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            FailOn(file);
    }
    // The bytes must be on the disk before Replace renames the file, or a power cut could leave
    // the new name with incomplete contents.
    if (fsync(descriptor) != 0)
        FailOn(file);
}

/// A hard link where the file system has them, as that needs no free space.
void Duplicate(const fs::path& from, const fs::path& to) {
    std::error_code noLink;
    fs::create_hard_link(from, to, noLink);
    // copy_file throws when the target exists, so callers pass a name that is free.
    if (noLink)
        fs::copy_file(from, to);
}

/// The name stands for the whole of the old contents or the whole of the new at every moment.
void Replace(const fs::path& file, std::string_view contents, const fs::path& oldContentsTo = {}) {
    // Beside the file, so that the rename stays within one file system and can replace the name in
    // one go.
    const fs::path temporary = file.string() + ".tmp";
    fs::create_directories(fs::absolute(file).parent_path());
    WriteAndFlush(temporary, contents);
    // The old contents get their second name while the first still stands. A hard link keeps them
    // through the rename, which swaps the name and doesn't write into the old file.
    if (!oldContentsTo.empty() && Exists(file)) {
        fs::remove(oldContentsTo);
        Duplicate(file, oldContentsTo);
    }
    fs::rename(temporary, file);
}

} // namespace

// `_writer` is declared last, so all that the thread uses exists before it starts.
DataFiles::DataFiles() : _folder(Engine::Current().DataFolder()), _writer([this] { WriteInBackground(); }) {}

DataFiles::~DataFiles() {
    {
        const std::lock_guard lock{_mutex};
        _isClosing = true;
    }
    _changed.notify_all();
    _writer.join();
}

bool DataFiles::Read(const std::string& name, const Reader& reader) {
    std::shared_ptr<const std::string> latest;
    {
        // Only the pointer is fetched under the lock; the reader runs without it, on contents that
        // a later Write can't change.
        const std::lock_guard lock{_mutex};
        if (const auto found = _unwritten.find(name); found != _unwritten.end())
            latest = found->second.contents;
    }
    if (latest)
        return reader(*latest);

    // The spare stands in for a file that was refused, not for one that is absent.
    if (!Exists(_folder / name))
        return false;
    if (ReadFromDisk(name, reader))
        return true;
    if (!ReadFromDisk(SpareName(name), reader))
        return false;

    Log::Warning("Using the spare copy of {}", name);
    // The refused file has normally been moved away by now, so the spare takes its name. If it
    // couldn't be moved, it stays.
    if (std::error_code ignored; !Exists(_folder / name))
        fs::rename(_folder / SpareName(name), _folder / name, ignored);
    return true;
}

// Read can come here twice, so a reader may be called again after it has refused the first
// contents.
bool DataFiles::ReadFromDisk(const std::string& name, const Reader& reader) {
    const std::optional<std::string> contents = ContentsOf(_folder / name);
    if (contents && reader(*contents))
        return true;
    SetAside(name);
    return false;
}

void DataFiles::Write(const std::string& name, std::string contents, Spare spare) {
    Version version{std::make_shared<const std::string>(std::move(contents)), spare};
    {
        const std::lock_guard lock{_mutex};
        _unwritten[name] = std::move(version);
        // A name is queued once at most, and the thread picks up whatever is newest: three quick
        // writes can cost one. A protected name isn't queued, but Read still gets its contents
        // from memory.
        if (_protected.contains(name) || std::ranges::find(_queue, name) != _queue.end())
            return;
        _queue.push_back(name);
    }
    _changed.notify_all();
}

void DataFiles::SetAside(const std::string& name) { Preserve(name, false); }
void DataFiles::KeepCopy(const std::string& name) { Preserve(name, true); }

void DataFiles::Preserve(const std::string& name, bool isStaying) {
    // Otherwise the thread could replace the file while it is being kept, or contents still
    // waiting would be missed.
    Flush();
    const fs::path file = _folder / name;
    if (!Exists(file))
        return;

    // The first free name, unless the same bytes have been kept already.
    const std::optional<std::string> contents = ContentsOf(file);
    fs::path kept;
    int number = 0;
    // If .kept-1 holds other bytes and .kept-2 the same ones, this stops at 2 and no further copy
    // is made.
    do
        kept = fmt::format("{}.kept-{}", file.string(), ++number);
    while (Exists(kept) && !(contents && ContentsOf(kept) == contents));

    try {
        if (!Exists(kept)) {
            isStaying ? Duplicate(file, kept) : fs::rename(file, kept);
            Log::Warning("{} can't be used as it is, and was kept as {}", name, kept.string());
        } else if (!isStaying) {
            // The same bytes are already kept under the other name.
            fs::remove(file);
        }
    } catch (const std::system_error& error) {
        Log::Warning("{} can't be set aside, so it won't be saved to: {}", name, error.what());
        const std::lock_guard lock{_mutex};
        _protected.insert(name);
    }
}

void DataFiles::Flush() {
    std::unique_lock lock{_mutex};
    // Both are needed, as a name leaves the queue before its contents are written.
    _changed.wait(lock, [this] { return _queue.empty() && !_isWriting; });
}

void DataFiles::WriteInBackground() {
    std::set<std::string> failing; // A full disk is reported once, and not at every autosave.
    std::unique_lock lock{_mutex};
    while (true) {
        _changed.wait(lock, [this] { return !_queue.empty() || _isClosing; });
        // Closing ends the thread only once the queue is empty.
        if (_queue.empty())
            return;
        const std::string name = std::move(_queue.front());
        _queue.pop_front();
        // Shares the contents, so Write may replace the entry while the lock is released.
        const Version version = _unwritten.at(name);
        _isWriting = true;

        lock.unlock();
        try {
            const fs::path spare = _folder / SpareName(name);
            if (version.spare == Spare::PreviousContents) {
                Replace(_folder / name, *version.contents, spare);
            } else {
                Replace(_folder / name, *version.contents);
                Replace(spare, *version.contents);
            }
            failing.erase(name);
        } catch (const std::system_error& error) {
            if (failing.insert(name).second)
                Log::Warning("{} couldn't be saved: {}", name, error.what());
        }
        lock.lock();

        // Compares pointers, not text. If a newer Write came in meanwhile, its entry stays for its
        // own turn in the queue. A failed one stays too, so Read still finds it, but it isn't
        // tried again until the next Write.
        if (!failing.contains(name) && _unwritten.at(name).contents == version.contents)
            _unwritten.erase(name);
        _isWriting = false;
        _changed.notify_all();
    }
}

} // namespace fenceline
