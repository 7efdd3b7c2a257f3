#pragma once
// A fault found while reading a package: a message naming what is wrong.
#include <stdexcept>
#include <string>

namespace lorvane::mkpackage {

class PackageFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lorvane::mkpackage
