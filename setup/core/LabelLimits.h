#pragma once
// How much of its label texts setup's pages read back from their controls: the limits that
// mkpackage checks a manifest's texts against.
#include <array>
#include <cstddef>

namespace lorvane::setup {

// A label of a page takes at most 47 bytes when the page is read back, the agreement 4096.
inline constexpr std::size_t kLabelLimit = 47;
inline constexpr std::size_t kAgreementLimit = 4096;

// The labels each page reads back, by page index 0 to 4: bit k stands for slot k.
inline constexpr std::array<unsigned, 5> kReadBackLabels{
    0b10111111,  // welcome: text 1013 (slot 6) is not in the template
    0b11,        // agreement
    0b1111,      // destination
    0,           // copying: its header is not limited
    0b111,       // finish
};

}  // namespace lorvane::setup
