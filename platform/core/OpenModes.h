#pragma once

// fopen modes whose descriptor is closed in every program this one starts, so no child holds
// our files open: "e" (O_CLOEXEC) for the C library on POSIX systems, "N" on Windows.
#ifdef _WIN32
constexpr char kReadText[] = "rN";
constexpr char kReadBytes[] = "rbN";
constexpr char kWriteBytes[] = "wbN";
#else
constexpr char kReadText[] = "re";
constexpr char kReadBytes[] = "rbe";
constexpr char kWriteBytes[] = "wbe";
#endif
