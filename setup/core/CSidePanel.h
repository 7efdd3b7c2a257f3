#pragma once
// The side panel: the side picture at the left of every page, in a captionless popup of
// 115 x 250 pixels owned by the wizard. Clicks on it only bring the wizard to the front.
#include "platform/ui/Dialog.h"
#include "setup/core/WindowPlacement.h"

namespace lorvane {
class CPictureHolder;
}

namespace lorvane::setup {

class CSidePanel : public ui::Dialog {
 public:
  static constexpr std::uint32_t kDeclaredTemplate = 148;
  static constexpr std::uint32_t kWindowTemplate = 139;

  explicit CSidePanel(const CPictureHolder& picture);

  // Made once from template 139, owned by `page`, at origin.
  bool CreateBeside(ui::Window& page, PixelPoint origin);
  // Keeps the panel beside the sheet; nothing before the panel exists.
  void FollowSheet(PixelPoint sheetTopLeft);

 protected:
  bool OnInitDialog() override;
  void OnPaint(ui::Painter& painter) override;
  bool PreTranslateInput() override;

 private:
  const CPictureHolder& picture_;
  PixelPoint origin_;
};

}  // namespace lorvane::setup
