/*
 * Decodes a sound file into 16-bit stereo samples at one fixed rate. Making a clip only reads its
 * length; the first request for samples hands the decoding to a worker, and later requests poll
 * the same shared result. The worker pulls frames from a MediaDecoder and passes each through a
 * resampler built from the first one.
 */
#include "engine/media/audio_clip.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/media/media_decoder.h"

namespace engine {
namespace {

using Resampler = MediaHandle<SwrContext, swr_free>;

Resampler ResamplerFor(AVFrame& frame) {
  AVChannelLayout stereo{};
  av_channel_layout_default(&stereo, Waveform::channels);
  SwrContext* made = nullptr;
  CheckMedia(swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, Waveform::sampleRate, &frame.ch_layout,
                                 static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr));
  // Owned from here on, so the context is released if a check below throws. The matrix has to be
  // set before swr_init.
  Resampler resampler(made);
  // Left to itself the library would play a mono sound 3 dB softer.
  constexpr double toBothSides[] = {1, 1};
  if (frame.ch_layout.nb_channels == 1) CheckMedia(swr_set_matrix(made, toBothSides, 1));
  CheckMedia(swr_init(made));
  return resampler;
}

// Without a frame, appends what the resampler still holds.
void Append(Waveform& sound, SwrContext* resampler, const AVFrame* frame) {
  const int given = frame ? frame->nb_samples : 0;
  const int room = CheckMedia(swr_get_out_samples(resampler, given));
  const std::size_t filled = sound.samples.size();
  // Grows by the most the resampler may write, then cuts back to what it wrote: with 10 values
  // filled, room for 100 and 90 converted, the size goes to 210 and then 190.
  sound.samples.resize(filled + room * Waveform::channels);
  auto* out = reinterpret_cast<std::uint8_t*>(sound.samples.data() + filled);
  const auto** in = frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr;
  sound.samples.resize(filled +
                       CheckMedia(swr_convert(resampler, &out, room, in, given)) * Waveform::channels);
}

// A damaged file gives the sound up to the damage.
std::shared_ptr<const Waveform> Decode(const std::filesystem::path& file) {
  auto sound = std::make_shared<Waveform>();
  try {
    MediaDecoder decoder(file, AVMEDIA_TYPE_AUDIO);
    Resampler resampler;
    while (const MediaFrame frame = decoder.Next()) {
      if (!resampler) resampler = ResamplerFor(*frame);
      Append(*sound, resampler.get(), frame.get());
    }
    if (resampler) Append(*sound, resampler.get(), nullptr);
  } catch (const std::runtime_error& error) {
    LogError("Cannot decode {}: {}", file.string(), error.what());
  }
  sound->samples.shrink_to_fit();
  return sound;
}

}  // namespace

// The length is read from file_, so file_ must stay declared before length_.
AudioClip::AudioClip(std::filesystem::path file)
    : name(file.stem()),
      file_(std::move(file)),
      length_(static_cast<float>(MediaDecoder(file_, AVMEDIA_TYPE_AUDIO).Duration())) {}

std::shared_ptr<const Waveform> AudioClip::Decoded() const {
  // The task takes its own copy of the path, so it does not depend on the clip staying alive.
  if (!decoded_.valid()) decoded_ = Workers().Run([file = file_] { return Decode(file); });
  return decoded_.wait_for(std::chrono::seconds(0)) == std::future_status::ready ? decoded_.get() : nullptr;
}

}  // namespace engine
