#pragma once

#include <filesystem>
#include <string>

// The temporary file a save writes beside its target, ".<name>.tmp-<pid>-<n>", and the
// clean-up of those that a killed save left behind.

// The `n`-th temporary name of this process for the target.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target, unsigned n);

// Removes from `folder` every temporary file of a save that is ours (named as above, a regular
// file owned by this user) and whose process no longer runs. Nothing else is touched.
void RemoveStaleTemporaries(const std::filesystem::path& folder);
