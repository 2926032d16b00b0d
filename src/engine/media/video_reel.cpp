/*
 * Winds a video forward to a given time and keeps the picture due then in a texture. Pictures that
 * are passed over are decoded but not converted. The converter, its buffer and the texture are
 * made for the first picture shown and reused after that.
 */
#include "engine/media/video_reel.h"

#include <cstring>
#include <limits>

#include "engine/graphics/codecs.h"

namespace engine {

void VideoReel::WindTo(double seconds) {
  MediaFrame due;
  // With pictures ending at 0.033, 0.067 and 0.1, winding to 0.07 decodes all three and shows the
  // third. After the last one the limit becomes infinite, so that picture stays.
  while (shownUntil_ <= seconds) {
    MediaFrame next = decoder_.Next();
    shownUntil_ = next ? decoder_.EndOf(*next) : std::numeric_limits<double>::infinity();
    if (next) due = std::move(next);
  }
  if (due) Show(*due);
  if (!texture_) throw std::runtime_error("it has no pictures");
}

void VideoReel::SetUpFor(const AVFrame& picture) {
  const IVec2 size = CheckedPictureSize(picture.width, picture.height);
  converter_.reset(sws_getContext(size.x, size.y, static_cast<AVPixelFormat>(picture.format), size.x, size.y,
                                  AV_PIX_FMT_RGBA, SWS_POINT, nullptr, nullptr, nullptr));
  if (!converter_) throw std::runtime_error("its pixel format is not supported");
  // 1.0 in 16.16 fixed point, for contrast and saturation.
  constexpr int unchanged = 1 << 16;
  const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
  sws_setColorspaceDetails(converter_.get(), bt709, picture.color_range == AVCOL_RANGE_JPEG, bt709, true, 0,
                           unchanged, unchanged);

  converted_.reset(av_frame_alloc());
  converted_->format = AV_PIX_FMT_RGBA;
  converted_->width = size.x;
  converted_->height = size.y;
  CheckMedia(av_frame_get_buffer(converted_.get(), 0));
  texture_ = std::make_shared<Texture>(size);
}

void VideoReel::Show(const AVFrame& picture) {
  if (!texture_) SetUpFor(picture);
  if (texture_->Size() != IVec2(picture.width, picture.height)) throw std::runtime_error("its size changes");
  CheckMedia(sws_scale(converter_.get(), picture.data, picture.linesize, 0, picture.height, converted_->data,
                       converted_->linesize));

  const PixelRows rows = texture_->Edit(texture_->Bounds());
  const std::uint8_t* source = converted_->data[0];
  // The first source row goes to the texture's highest row: at height 4, row 0 lands in row 3.
  // Source rows may be padded, so the step is linesize while the copy is one texture row.
  for (int y = picture.height - 1; y >= 0; --y, source += converted_->linesize[0]) {
    std::memcpy(rows.Row(y).data(), source, rows.Row(y).size_bytes());
  }
}

}  // namespace engine
