/*
 * Passes a wired float to an image's fill; OnFull is raised on each call with 1, image or not, and
 * never for 0.999 or 1.2.
 */
#include "presentation/image_filler.h"

#include "platform/reflect.h"
#include "platform/ui/image.h"

namespace yg {

void ImageFiller::OnEnabled() {
  if (!image) image = GetComponent<Image>();
}

void ImageFiller::UpdateFiller(float value) {
  if (Image* i = image.Get()) i->SetFillAmount(value);
  if (value == 1.0f) OnFull.Invoke();
}

void ImageFiller::Describe(KindBuilder<ImageFiller>& k) {
  k.Field("image", &ImageFiller::image);
  k.Field("OnFull", &ImageFiller::OnFull);
  k.Op("UpdateFiller", &ImageFiller::UpdateFiller);
}

}  // namespace yg
