#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// What the running app knows about itself and can ask of its process.
class Process {
 public:
  Process(std::filesystem::path dataFolder, std::filesystem::path assetFolder, bool simulated)
      : dataFolder_(std::move(dataFolder)), assetFolder_(std::move(assetFolder)), simulated_(simulated) {}

  // Where the app keeps what must last from one launch to the next.
  [[nodiscard]] const std::filesystem::path& DataFolder() const { return dataFolder_; }
  // For files that are only handed on and may vanish.
  [[nodiscard]] std::filesystem::path CacheFolder() const { return dataFolder_ / "cache"; }
  [[nodiscard]] const std::filesystem::path& AssetFolder() const { return assetFolder_; }

  // Stepped by a test or the driver, with nobody watching.
  [[nodiscard]] bool IsSimulated() const { return simulated_; }

  // The app ends after this frame.
  void Quit() { quitting_ = true; }
  void CancelQuit() { quitting_ = false; }
  [[nodiscard]] bool IsQuitting() const { return quitting_; }

  // Both tell every running component of a change.
  void SetFocused(bool focused);
  void SetPaused(bool paused);
  [[nodiscard]] bool IsFocused() const { return focused_; }
  [[nodiscard]] bool IsPaused() const { return paused_; }

  // From any thread: runs the callback on the main thread at the start of the next frame.
  void Post(std::function<void()> callback);

 private:
  friend class Engine;
  void DeliverPosts();
  static void AnnounceQuit();

  std::filesystem::path dataFolder_;
  std::filesystem::path assetFolder_;
  bool simulated_;
  bool quitting_ = false;
  bool focused_ = true;
  bool paused_ = false;
  std::mutex postMutex_;
  std::vector<std::function<void()>> posts_;
};

Process& Application();

// The assets that were built or installed along with the running program.
[[nodiscard]] std::filesystem::path InstalledAssetFolder();

}  // namespace engine
