/*
 * Finds resources by path and type, makes them on first use and keeps them for sharing. Load goes
 * through Find, which looks among the kept ones and otherwise calls Make; that prefers what code
 * provided and then tries the files of the matching kind. Everything is kept as a pointer to void,
 * so the type used as the key must be the type really made. Paths have their backslashes replaced
 * before they serve as keys or file names.
 */
#include "engine/storage/resources.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/codecs.h"
#include "engine/media/audio_clip.h"
#include "engine/media/video_clip.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The exception ends in Make, which logs it and gives none.
std::string Contents(const fs::path& file) {
  auto bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error("the file cannot be opened");
  return std::move(*bytes);
}

std::shared_ptr<void> ReadText(const fs::path& file) { return std::make_shared<std::string>(Contents(file)); }

std::shared_ptr<void> ReadTexture(const fs::path& file) {
  if (file.extension() != ".svg") return std::make_shared<Texture>(DecodePicture(Contents(file)));
  const SvgImage drawing(Contents(file));
  // Rounds the size up to whole pixels: a drawing of 10.2 by 5 becomes a texture of 11 by 5.
  return std::make_shared<Texture>(drawing.Render(glm::ceil(drawing.NaturalSize())));
}

std::shared_ptr<void> ReadSprite(const fs::path& file) {
  // An SVG goes to the sprite as a drawing; other pictures become a texture first. The cast holds
  // because ReadTexture makes nothing but a Texture.
  auto sprite = file.extension() == ".svg"
                    ? std::make_shared<Sprite>(SvgImage(Contents(file)))
                    : std::make_shared<Sprite>(std::static_pointer_cast<Texture>(ReadTexture(file)));
  sprite->name = file.stem();
  return sprite;
}

std::shared_ptr<void> ReadAudio(const fs::path& file) { return std::make_shared<AudioClip>(file); }

std::shared_ptr<void> ReadVideo(const fs::path& file) { return std::make_shared<VideoClip>(VideoClip{file}); }

struct FileKind {
  // The file below the folder that holds a resource of this kind. A path cannot lead out of the folder.
  [[nodiscard]] std::optional<fs::path> Locate(const fs::path& folder, const std::string& path) const {
    // The added slash lets one search catch "../a" as well as "a/../b", while "a..b/c" passes. A
    // leading slash is refused because joining an absolute path would discard the folder.
    if (path.starts_with('/') || ("/" + path).find("/../") != std::string::npos) return std::nullopt;
    for (const char* extension : extensions) {
      std::error_code ignored;
      if (fs::path file = folder / (path + extension); fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
  }

  std::type_index type;
  std::vector<const char*> extensions;
  std::shared_ptr<void> (*read)(const fs::path&);
};

// Each reader must make exactly the type in its row, because Load casts without a check.
// Extensions are tried in order: with both a.svg and a.png present, a Sprite comes from the first
// and a Texture from the second.
const std::vector<FileKind> fileKinds{
    {typeid(Sprite), {".svg", ".png", ".jpg"}, ReadSprite},
    {typeid(Texture), {".png", ".jpg", ".svg"}, ReadTexture},
    {typeid(std::string), {".txt", ".json"}, ReadText},
    {typeid(AudioClip), {".ogg"}, ReadAudio},
    {typeid(VideoClip), {".mp4"}, ReadVideo},
};

std::string WithSlashes(std::string_view path) {
  std::string plain(path);
  std::ranges::replace(plain, '\\', '/');
  return plain;
}

}  // namespace

// Looks without loading, so a file that exists but cannot be decoded still counts.
bool ResourceBundle::Exists(std::string_view path) const {
  const std::string key = WithSlashes(path);
  const auto hasFile = [&](const FileKind& kind) { return kind.Locate(folder_, key).has_value(); };
  return provided_.contains(key) || std::ranges::any_of(fileKinds, hasFile);
}

Object* ResourceBundle::Instantiate(std::string_view path, Object& parent) {
  // No file kind makes a Template, so only provided ones are found. typeid ignores the const, and
  // the entry is the same as for a plain Template.
  if (const auto found = Load<const Template>(path)) return &found->Instantiate(parent);
  LogWarning("There is no template \"{}\"", path);
  return nullptr;
}

void ResourceBundle::UnloadUnused() {
  for (auto& [path, byType] : loaded_) {
    // A count of 1 is the bundle's own hold. Empty entries, left by failed loads, count 0 and go
    // too.
    std::erase_if(byType, [](const auto& entry) { return entry.second.use_count() <= 1; });
  }
}

std::shared_ptr<void> ResourceBundle::Find(std::string_view path, std::type_index type) {
  const std::string key = WithSlashes(path);
  // An empty entry counts as not loaded, so a missing resource is looked for again at each
  // request.
  if (auto kept = loaded_[key][type]) return kept;
  auto made = Make(key, type);  // It may load other resources.
  return loaded_[key][type] = std::move(made);
}

std::shared_ptr<void> ResourceBundle::Make(const std::string& path, std::type_index type) const {
  if (const auto makers = provided_.find(path); makers != provided_.end() && makers->second.contains(type)) {
    // Outside the try block below: what a maker throws reaches the caller of Load.
    return makers->second.at(type)();
  }
  const auto kind = std::ranges::find(fileKinds, type, &FileKind::type);
  const auto file = kind == fileKinds.end() ? std::nullopt : kind->Locate(folder_, path);
  if (!file) return nullptr;
  try {
    return kind->read(*file);
  } catch (const std::runtime_error& error) {
    LogError("Cannot read {}: {}", file->string(), error.what());
    return nullptr;
  }
}

void ResourceBundle::Add(std::string_view path, std::type_index type, Maker make) {
  const std::string key = WithSlashes(path);
  provided_[key][type] = std::move(make);
  // Drops the kept copy, so the next Load uses the new maker. Those who already hold the old one
  // keep it.
  loaded_[key].erase(type);
}

SpritePtr LoadSprite(std::string_view path) {
  SpritePtr sprite = Resources().Load<const Sprite>(path);
  if (!sprite) LogWarning("There is no sprite \"{}\"", path);
  return sprite;
}

}  // namespace engine
