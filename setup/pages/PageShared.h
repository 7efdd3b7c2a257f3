#pragma once
// What the pages share of their texts: the byte limits their labels are read back with.
#include <array>
#include <cstddef>
#include <string>

namespace lorvane::ui {
class DataExchange;
}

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

// Exchanges a label's text with its 47-byte limit. A label that the page's template does not
// have is skipped.
void ExchangeLabel(ui::DataExchange& dx, int id, std::string& text);

}  // namespace lorvane::setup
