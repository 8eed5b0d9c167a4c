#pragma once

namespace fenceline {

class Session;

/// For measuring, once a frame: holds the waves, tops the field up to `count` zombies and keeps the fence standing.
void KeepHorde(Session& session, int count);

} // namespace fenceline
