#pragma once
// The agreement page's choice: Next is enabled only while accept is chosen. The choice lives
// as long as the page, so coming back shows it again.
#include <cstdint>

namespace lorvane::setup {

inline constexpr int kAcceptRadio = 1001;
inline constexpr int kDeclineRadio = 1002;

class AgreementGate {
 public:
  // A click on one of the two radio buttons; other ids change nothing.
  void Click(int radioId);
  bool Accepted() const { return accepted_; }
  // The radio button shown checked.
  int CheckedRadio() const { return accepted_ ? kAcceptRadio : kDeclineRadio; }
  // The sheet's enabled wizard buttons: Back, and Next while accepted.
  std::uint32_t Buttons() const;

 private:
  bool accepted_ = false;
};

}  // namespace lorvane::setup
