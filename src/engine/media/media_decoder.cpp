/*
 * Reads one stream of a media file through FFmpeg and hands out its decoded frames in turn. The
 * constructor opens the container and picks the first stream of the wanted type; the codec is
 * opened only by the first Next, so asking for the duration alone stays cheap. Next feeds packets
 * until a frame comes out or the codec reports the end.
 */
#include "engine/media/media_decoder.h"

#include <array>
#include <mutex>
#include <span>
#include <stdexcept>

namespace engine {
namespace {

// Pictures are decoded this many ahead on the library's threads, so the next one is ready when it is due.
constexpr int pictureThreads = 3;

}  // namespace

int CheckMedia(int result) {
  if (result >= 0) return result;
  std::array<char, AV_ERROR_MAX_STRING_SIZE> message{};
  av_strerror(result, message.data(), message.size());
  throw std::runtime_error(message.data());
}

MediaDecoder::MediaDecoder(const std::filesystem::path& file, AVMediaType type) {
  static std::once_flag silenced;
  std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

  AVFormatContext* opened = nullptr;
  // The prefix keeps a colon in the path from being read as a protocol name.
  CheckMedia(avformat_open_input(&opened, ("file:" + file.string()).c_str(), nullptr, nullptr));
  container_.reset(opened);
  for (const AVStream* stream : std::span(opened->streams, opened->nb_streams)) {
    if (!stream_ && stream->codecpar->codec_type == type) stream_ = stream;
  }
  if (!stream_) CheckMedia(AVERROR_STREAM_NOT_FOUND);
  // An unknown duration is a negative number in FFmpeg, so it is refused here too and Duration is
  // always above 0.
  if (stream_->duration <= 0) CheckMedia(AVERROR_INVALIDDATA);
}

double MediaDecoder::Duration() const {
  return static_cast<double>(stream_->duration) * av_q2d(stream_->time_base);
}

double MediaDecoder::EndOf(const AVFrame& picture) const {
  const auto ticks = static_cast<double>(picture.best_effort_timestamp);
  // Start plus one frame's time: tick 3000 at a time base of 1/90000 and 30 pictures a second ends
  // at 0.033 + 0.033 = 0.067 s.
  return ticks * av_q2d(stream_->time_base) + av_q2d(av_inv_q(stream_->avg_frame_rate));
}

MediaFrame MediaDecoder::Next() {
  if (!codec_) OpenCodec();
  MediaFrame frame(av_frame_alloc());
  int result = 0;
  while ((result = avcodec_receive_frame(codec_.get(), frame.get())) == AVERROR(EAGAIN)) Feed();
  if (result == AVERROR_EOF) return nullptr;
  CheckMedia(result);
  return frame;
}

void MediaDecoder::OpenCodec() {
  const AVCodec* codec = avcodec_find_decoder(stream_->codecpar->codec_id);
  if (!codec) CheckMedia(AVERROR_DECODER_NOT_FOUND);
  codec_.reset(avcodec_alloc_context3(codec));
  CheckMedia(avcodec_parameters_to_context(codec_.get(), stream_->codecpar));
  codec_->pkt_timebase = stream_->time_base;
  // Has to be set before avcodec_open2, which starts the threads.
  codec_->thread_count = codec->type == AVMEDIA_TYPE_VIDEO ? pictureThreads : 1;
  CheckMedia(avcodec_open2(codec_.get(), codec, nullptr));
}

void MediaDecoder::Feed() {
  const MediaHandle<AVPacket, av_packet_free> packet(av_packet_alloc());
  if (av_read_frame(container_.get(), packet.get()) < 0) {
    CheckMedia(avcodec_send_packet(codec_.get(), nullptr));  // Asks for the frames it still holds.
  } else if (packet->stream_index == stream_->index) {
    CheckMedia(avcodec_send_packet(codec_.get(), packet.get()));
  }
}

}  // namespace engine
