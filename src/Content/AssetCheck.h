#pragma once

namespace fenceline {

/// Reads every authored file, so that a fault in one stops the start rather than the game an hour in.
/// Throws an `AssetError` for the first. No engine may be running.
void CheckAssets();

} // namespace fenceline
