#pragma once
// What the platform layer's own steps (parsers, decoders, locks, file replacement) give back:
// the value, or a Failure that says why it could not be had. The Win32-style functions the
// programs call turn a Failure into their 1/0 result and LastError; nothing inside the layer
// reports failure any other way.
#include <cerrno>
#include <cstring>
#include <string>
#include <tl/expected.hpp>
#include <utility>

namespace lorvane {

struct Failure {
  // The host's errno when a system call failed, else 0.
  int error = 0;
  // What could not be done and why, in the form "what: why".
  std::string reason;
};

template <class T = void>
using Result = tl::expected<T, Failure>;

// A failure for a reason of our own: `return Failed("bad header");`.
inline tl::unexpected<Failure> Failed(std::string reason, int error = 0) {
  return tl::unexpected<Failure>(Failure{error, std::move(reason)});
}

// A failure of the system call just made: "what: <strerror(errno)>", errno kept.
inline tl::unexpected<Failure> FailedErrno(std::string what) {
  const int error = errno;
  return Failed(std::move(what) + ": " + std::strerror(error), error);
}

}  // namespace lorvane
