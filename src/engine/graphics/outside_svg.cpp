#include "engine/graphics/outside_svg.h"

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/core/helper_process.h"
#include "engine/graphics/codecs.h"
#include "engine/graphics/svg_image.h"

namespace engine {
namespace {

constexpr std::string_view helperName = "coloring-draw";
constexpr HelperLimits drawingLimits{.work = std::chrono::seconds(2), .wait = std::chrono::seconds(5)};
// What the library may take for a drawing besides the picture it draws into and its copy: a page needs a few
// tens of megabytes. Past it the helper fails, so that no drawing can take more, however it is made.
constexpr std::size_t drawingMemory = 128 << 20;
// The address sanitizer's shadow memory counts as data, and is far beyond any limit that would mean anything.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool canLimitMemory = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool canLimitMemory = false;
#else
constexpr bool canLimitMemory = true;
#endif
#else
constexpr bool canLimitMemory = true;
#endif
constexpr int requestDescriptor = 3;
constexpr int answerDescriptor = 4;

struct Request {
  std::int32_t width;
  std::int32_t height;
  std::uint64_t textSize;
};

struct Answer {
  // Zero until the helper has drawn the picture.
  std::int32_t drawn;
  // Why it could not, cut short to fit.
  char failure[500];
};

template <class Header>
Header& HeaderOf(const SharedFile& file) {
  return *reinterpret_cast<Header*>(file.Bytes().data());
}

std::span<std::byte> After(const SharedFile& file, std::size_t header) {
  return file.Bytes().subspan(header);
}

// The shared files are not counted, being no private memory.
void LimitMemory(IVec2 size) {
  if (!canLimitMemory) return;
  const auto pixelBytes = static_cast<rlim_t>(std::max(size.x, 0)) * std::max(size.y, 0) * sizeof(Rgba);
  const rlimit limit{drawingMemory + 2 * pixelBytes, drawingMemory + 2 * pixelBytes};
  if (setrlimit(RLIMIT_DATA, &limit) != 0)
    throw std::system_error(errno, std::generic_category(), "No memory limit");
}

}  // namespace

Texture DrawOutsideSvg(std::string_view text, IVec2 size) {
  const IVec2 checked = CheckedPictureSize(size.x, size.y);
  const std::size_t pixelBytes = static_cast<std::size_t>(checked.x) * checked.y * sizeof(Rgba);
  try {
    const SharedFile request(sizeof(Request) + text.size());
    HeaderOf<Request>(request) = {checked.x, checked.y, text.size()};
    std::ranges::copy(std::as_bytes(std::span(text)), After(request, sizeof(Request)).begin());
    const SharedFile answer(sizeof(Answer) + pixelBytes);
    const std::array<const SharedFile*, 2> files{&request, &answer};

    try {
      RunHelper(HelperProgram(helperName), {}, files, drawingLimits);
    } catch (const HelperError& error) {
      const Answer& said = HeaderOf<Answer>(answer);
      throw PictureError(said.failure[0] ? std::string(said.failure) : std::string(error.what()));
    }
    if (!HeaderOf<Answer>(answer).drawn) throw PictureError("The drawing was not drawn");
    std::vector<Rgba> pixels(pixelBytes / sizeof(Rgba));
    std::memcpy(pixels.data(), After(answer, sizeof(Answer)).data(), pixelBytes);
    return {checked, std::move(pixels)};
  } catch (const std::system_error& error) {
    throw PictureError(error.what());
  }
}

int ServeOutsideSvg() {
  try {
    const SharedFile request = SharedFile::Open(requestDescriptor);
    const SharedFile answer = SharedFile::Open(answerDescriptor);
    try {
      const Request asked = HeaderOf<Request>(request);
      LimitMemory({asked.width, asked.height});
      const auto sent = After(request, sizeof(Request));
      const auto text = sent.first(std::min<std::size_t>(asked.textSize, sent.size()));
      const Texture picture =
          SvgImage(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()))
              .Render({asked.width, asked.height});
      const auto pixels = std::as_bytes(picture.Pixels());
      std::ranges::copy(pixels, After(answer, sizeof(Answer)).begin());
      HeaderOf<Answer>(answer).drawn = 1;
      return 0;
    } catch (const std::exception& error) {
      char* failure = HeaderOf<Answer>(answer).failure;
      std::strncpy(failure, error.what(), sizeof(Answer::failure) - 1);
      return 1;
    }
  } catch (const std::exception&) {
    return 2;
  }
}

}  // namespace engine
